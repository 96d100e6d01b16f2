#include "tests/shelllogic/profile_agreement.h"

#include "app/globals.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "storage/readini.h"
#include "tests/support/keyboard_emulator.h"

#include <QComboBox>
#include <QSettings>
#include <QTest>

namespace profile_agreement {

void choose_key(home_view& keys, int usage)
{
    emit keys.keyboard()->keyboard_press_key_number(key_table::key_from_fw_code(keyboard_layout_code, usage));
    emit keys.keyboard()->keyboard_press_title(QStringLiteral("key"));
    emit keys.keyboard()->keyboard_press_key_code(char(usage));
}

void apply_to_key(home_view& keys, int usage, int kind)
{
    choose_key(keys, usage);
    keys.kind_list()->setCurrentIndex(kind);
    emit keys.apply_button()->released();
}

bool page_ready(const home_view& keys)
{
    return keys.apply_button()->isEnabled() && !keys.sending();
}

void apply_and_wait(home_view& keys, int usage, int kind)
{
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(keys), 10000);
    apply_to_key(keys, usage, kind);
    QTRY_VERIFY_WITH_TIMEOUT(!keys.sending(), 10000);
}

QString stored_kind(const QString& folder, int usage)
{
    const int key_number = key_table::key_from_fw_code(keyboard_layout_code, usage);
    const QString kind = readini::readini_macro_system_file(folder)[0].split(',').value(key_number);
    return kind.isEmpty() ? QStringLiteral("0") : kind;
}

void put_profile(const QString& folder, int slot, const QVector<QPair<int, int>>& kinds)
{
    QStringList types, values, onces;
    for (int k = 0; k < key_assign_table::stored_entries; ++k) {
        types << QStringLiteral("0");
        values << QString();
        onces << QString();
    }
    KeyboardFirmware::Assignments assignments;
    int next_slot = 0;
    for (const auto& [usage, kind] : kinds) {
        const int k = key_table::key_from_fw_code(keyboard_layout_code, usage);
        types[k] = QString::number(kind);
        if (key_assign_table::is_slot_kind(kind)) {
            values[k] = kind == key_assign_table::kind_media ? QStringLiteral("1") : QStringLiteral("200");
            onces[k] = QStringLiteral("0");
            assignments.slot_entries[std::size_t(next_slot)].key = quint8(usage);
            assignments.slot_entries[std::size_t(next_slot++)].mode = 0x3C;
        } else if (kind == key_assign_table::kind_disable) {
            assignments.remap[std::size_t(usage)] = 0x00;
        }
    }
    QSettings file(data_folder + QStringLiteral("/PROFILE/") + folder + QStringLiteral("/macro/macro_file.ini"),
                   QSettings::IniFormat);
    file.setValue(QStringLiteral("Setting/type"), types.join(','));
    file.setValue(QStringLiteral("Setting/file"), values.join(','));
    file.setValue(QStringLiteral("Setting/once"), onces.join(','));
    keyboard().with_firmware([slot, assignments](KeyboardFirmware& firmware) {
        firmware.profiles[std::size_t(slot)] = assignments;
        firmware.flash[std::size_t(slot)] = assignments;
    });
}

QMap<QString, QMap<QString, QByteArray>> profile_folders()
{
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (int n = 1; n <= 6; ++n)
        folders.insert(QStringLiteral("PROFILE %1").arg(n), folder_bytes(QStringLiteral("PROFILE %1").arg(n)));
    return folders;
}

} // namespace profile_agreement
