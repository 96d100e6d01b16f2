#include "tests/shelllogic/profile_agreement.h"

#include "app/globals.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "platform/message_box.h"
#include "storage/readini.h"
#include "tests/support/keyboard_emulator.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace profile_agreement {

namespace {

// What a profile's keys do as far as these checks tell them apart: the
// remap (0x00 for a disabled key, 0xFF for every other one) and the keys
// bound to a macro slot, sorted.
struct keyboard_keys
{
    std::array<quint8, 256> remap;
    QVector<quint8> slot_keys;
    bool operator==(const keyboard_keys& other) const { return remap == other.remap && slot_keys == other.slot_keys; }
};

keyboard_keys keys_of(const KeyboardFirmware::Assignments& assignments)
{
    keyboard_keys keys{ assignments.remap, {} };
    for (const KeyboardFirmware::MacroSlot& slot : assignments.slot_entries)
        if (slot.bound())
            keys.slot_keys.append(slot.key);
    std::sort(keys.slot_keys.begin(), keys.slot_keys.end());
    return keys;
}

keyboard_keys keys_of(const QString& folder)
{
    keyboard_keys keys;
    keys.remap.fill(0xFF);
    const QStringList types = readini::readini_macro_system_file(folder)[0].split(',');
    for (int k = 0; k < types.size(); ++k) {
        const quint8 code = key_table::fw_code_from_key(keyboard_layout_code, k);
        if (code == 0)
            continue;
        if (types[k] == QLatin1String("7"))
            keys.remap[code] = 0x00;
        else if (key_assign_table::is_slot_kind(types[k].toInt()))
            keys.slot_keys.append(code);
    }
    std::sort(keys.slot_keys.begin(), keys.slot_keys.end());
    return keys;
}

QMap<QString, QByteArray> folder_bytes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(data_folder + QStringLiteral("/PROFILE/") + folder);
    QDirIterator entries(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(root.relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

} // namespace

KeyboardEmulator& keyboard()
{
    return KeyboardEmulator::instance();
}

QPushButton* button_with_text(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

void answer_yes_noting_notices(QStringList& notices)
{
    message_box::set_handler([&notices](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        notices << box.text;
        return QMessageBox::Ok;
    });
}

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

QString keyboard_against_files(copies which)
{
    const KeyboardFirmware firmware = keyboard().firmware();
    const std::array<QString, 6> links = readini::readini_profile_connect();
    for (int p = 0; p < KeyboardFirmware::profile_count; ++p) {
        const keyboard_keys expected = keys_of(links[p]);
        if (which != copies::flash && !(keys_of(firmware.profiles[p]) == expected))
            return QStringLiteral("profile %1 (%2) in its working copy").arg(p + 1).arg(links[p]);
        if (which != copies::working && !(keys_of(firmware.flash[p]) == expected))
            return QStringLiteral("profile %1 (%2) in flash").arg(p + 1).arg(links[p]);
    }
    return {};
}

QString page_against_file(const home_view& keys, const QString& folder)
{
    const std::array<QString, 3> lists = readini::readini_macro_system_file(folder);
    const QStringList types = lists[0].split(',');
    const QStringList values = lists[1].split(',');
    for (int k = 0; k < key_assign_table::stored_entries; ++k) {
        const QString kind = types.value(k).isEmpty() ? QStringLiteral("0") : types.value(k);
        const QString shown = keys.assignments().kind[k].isEmpty() ? QStringLiteral("0") : keys.assignments().kind[k];
        if (shown != kind)
            return QStringLiteral("key %1 shows kind %2, the file %3").arg(k).arg(shown, kind);
        if (key_assign_table::is_slot_kind(kind.toInt()) && keys.assignments().value[k] != values.value(k))
            return QStringLiteral("key %1 shows %2, the file %3").arg(k).arg(keys.assignments().value[k], values.value(k));
    }
    return {};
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
