#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_menu.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "lighting/light_control_view.h"
#include "link/keyboard_command.h"
#include "link/sand_cmd.h"
#include "platform/message_box.h"
#include "storage/readini.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <algorithm>

KeyboardEmulator& keyboard()
{
    return KeyboardEmulator::instance();
}

QVector<QByteArray> profile_commands(const QVector<QByteArray>& commands)
{
    QVector<QByteArray> heads;
    for (const QByteArray& c : commands)
        if (quint8(c[0]) == 0x50 || quint8(c[0]) == 0x51)
            heads.append((c.left(2) + c.mid(4, 1)).toHex(' '));
    return heads;
}

QPushButton* button_with_text(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QStringList profile_files()
{
    QStringList files;
    for (int n = 1; n <= 6; ++n) {
        const QString folder = QStringLiteral("PROFILE %1").arg(n);
        for (const QString& list : readini::readini_macro_system_file(folder))
            files << list;
        for (const QString& list : readini::readini_light_system_color_file(folder))
            files << list;
    }
    return files;
}

QVector<QByteArray> reset_commands()
{
    QVector<QByteArray> commands;
    for (int slot = 0; slot < 6; ++slot)
        commands << QByteArray("51 00 0") + QByteArray::number(slot) << "50 00 00" << "50 10 00";
    commands << "51 00 00" << "50 00 00";
    return commands;
}

QVector<QByteArray> since_last_hello()
{
    const QVector<QByteArray> all = keyboard().commands();
    for (int i = all.size() - 1; i >= 0; --i)
        if (all.at(i).startsWith(QByteArray::fromHex("4103")))
            return all.mid(i);
    return {};
}

void bind_slot_on_keyboard(int slot, quint8 usage)
{
    keyboard().with_firmware([slot, usage](KeyboardFirmware& firmware) {
        for (KeyboardFirmware::Assignments& profile : firmware.profiles)
            profile.slot_entries[0] = {};
        firmware.profiles[slot].slot_entries[0].key = usage;
        firmware.profiles[slot].slot_entries[0].mode = 0x3C;
    });
}

QColor last_full_colour()
{
    const QVector<QByteArray> all = keyboard().commands();
    for (auto c = all.crbegin(); c != all.crend(); ++c)
        if (quint8(c->at(0)) == 0xC0 && c->at(1) == 0)
            return QColor(quint8(c->at(4)), quint8(c->at(5)), quint8(c->at(6)));
    return QColor();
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

void answer_yes_noting_notices(QStringList& notices)
{
    message_box::set_handler([&notices](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        notices << box.text;
        return QMessageBox::Ok;
    });
}

void make_folder_with_a_disabled()
{
    QSettings file(data_folder + QStringLiteral("/PROFILE/MINE/macro/macro_file.ini"), QSettings::IniFormat);
    QStringList types;
    for (int k = 0; k < 108; ++k)
        types << QStringLiteral("0");
    types[key_table::key_from_fw_code(keyboard_layout_code, 0x04)] = QStringLiteral("7");
    file.setValue(QStringLiteral("Setting/type"), types.join(','));
}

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

QColor keyboard_shows()
{
    const KeyboardFirmware::LedFrame shown = keyboard().firmware().shown;
    const KeyboardFirmware::Rgb first = shown.front();
    if (std::any_of(shown.cbegin(), shown.cend(), [first](const KeyboardFirmware::Rgb& led) { return led != first; }))
        return QColor();
    return QColor(first.r, first.g, first.b);
}

bool has_label(QWidget* parent, const QString& text)
{
    for (QLabel* label : parent->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

keyboard_times short_keyboard_times()
{
    using ms = keyboard_times::ms;
    keyboard_times times;
    times.write_timeout = ms(300);
    times.stalled_back_off = ms(300);
    times.recovery = ms(400);
    times.catch_up_interval = ms(400);
    times.reset_pause = ms(100);
    times.function_pause = ms(200);
    times.slot_array_answer = ms(500);
    return times;
}

shell_window_fixture::shell_window_fixture(const keyboard_times& times)
    : times_(times)
{
}

void shell_window_fixture::init()
{
    keyboard_times::set_for_tests(times_);
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void shell_window_fixture::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

void shell_window_fixture::build_window(bool connected)
{
    if (!connected)
        keyboard().unplug();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    if (connected)
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    keyboard().clear_out_reports();
}

void shell_window_fixture::build_window_on_profile_3()
{
    build_window();
    apply_to_key(0x04, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    page<main_menu>()->hot_key_change_profile_number(2);
    // The page shows PROFILE 3 once the slot array has come.
    const int a = key_table::key_from_fw_code(keyboard_layout_code, 0x04);
    QTRY_COMPARE_WITH_TIMEOUT(page<home_view>()->assignments().kind[a], QStringLiteral("0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    apply_to_key(0x06, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard_against_files(), QString());
}

// The window is connected to the link before the spy, so each answer the
// spy has seen has reached the key page; the page takes it in its turn
// behind what the keyboard is sent before, hence the wait for sending().
void shell_window_fixture::start_again_on_the_same_keyboard()
{
    window_.reset();
    keyboard().set_writes_stalled(false);
    keyboard().clear_out_reports();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    QSignalSpy slot_arrays(window_->findChild<sand_cmd*>(), &sand_cmd::sand_cmd_return_macro_array);
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(slot_arrays.count(), keyboard().count_commands(0x40, 0x61), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
}

// Wave streams while a key function is applied. The keyboard gets the key
// assignment and the pause after it undisturbed: no lighting packet between
// its first packet and the end of its pause. Every lighting packet the page
// sent meanwhile follows, none lost, in the order sent.
void shell_window_fixture::apply_key_function_while_wave_streams(sent_packets& sent)
{
    build_window();
    home_view* keys = page<home_view>();
    const auto copy = [](const unsigned char* command) {
        return QByteArray(reinterpret_cast<const char*>(command), keyboard_command_size);
    };
    connect(keys, &home_view::home_view_sand_cmd, this, [&sent, copy](unsigned char* command) {
        sent.keys << copy(command);
    });
    connect(page<light_control_view>(), &light_control_view::effect_control_cmd, this,
            [&sent, copy, keys](unsigned char* command) {
                sent.lighting << copy(command);
                if (keys->sending())
                    ++sent.lighting_during_assignment;
            });
    page<light_control_view>()->apply_wave_function();
    QTRY_VERIFY(sent.lighting.size() > 50);
    apply_to_key(0x04, key_assign_table::kind_key_function);
    QVERIFY2(keys->sending(), "the key function was not being sent after APPLY while Wave streamed");
}

void shell_window_fixture::apply_to_key(int usage, int kind)
{
    home_view* keys = page<home_view>();
    // After a switch the page offers APPLY once it holds the profile's table.
    QTRY_VERIFY_WITH_TIMEOUT(keys->apply_button()->isEnabled(), 10000);
    emit keys->keyboard()->keyboard_press_key_number(key_table::key_from_fw_code(keyboard_layout_code, usage));
    emit keys->keyboard()->keyboard_press_title(QStringLiteral("key"));
    emit keys->keyboard()->keyboard_press_key_code(char(usage));
    keys->kind_list()->setCurrentIndex(kind);
    emit keys->apply_button()->released();
}

void shell_window_fixture::choose_static(const QColor& colour, bool companion)
{
    if (companion) {
        const QVariantMap data{{"RColor", colour.red()}, {"GColor", colour.green()}, {"BColor", colour.blue()}};
        window_->socketHelperReceiveData({{QStringLiteral("command"), 2}, {QStringLiteral("Data"), data}});
        return;
    }
    auto* lighting = page<light_control_view>();
    QTest::mouseClick(button_with_text(page<main_menu>(), QStringLiteral("LIGHTING")), Qt::LeftButton);
    auto* code = lighting->settings_page()->findChild<QLineEdit*>(QStringLiteral("code_edit"));
    code->setText(colour.name().mid(1));
    QTest::keyClick(code, Qt::Key_Return);
    QTest::mouseClick(button_with_text(lighting, QStringLiteral("APPLY")), Qt::LeftButton);
}

void shell_window_fixture::stall_on_profile_3(bool refused_tab, QStringList& notices)
{
    page<main_menu>()->hot_key_change_profile_number(2);
    // The page holds PROFILE 3's table before the keyboard stalls.
    QTRY_VERIFY_WITH_TIMEOUT(page<home_view>()->apply_button()->isEnabled() && !page<home_view>()->sending(), 10000);
    QTRY_COMPARE(keyboard_shows(), QColor(255, 0, 0));
    keyboard().set_writes_stalled(true);
    if (!refused_tab)
        return;
    button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(notices.size() == 1 && !page<home_view>()->sending(), 20000);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked());
}
