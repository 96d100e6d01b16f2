#include "tests/support/bare_letter_probe.h"
#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_setting_view.h"
#include "app/main_usb_view.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "lighting/light_control_view.h"
#include "link/keyboard_command.h"
#include "macros/macro_control_view.h"
#include "platform/message_box.h"
#include "storage/breadcrumbs.h"
#include "storage/main_left_profile.h"
#include "storage/readini.h"
#include "tests/support/keyboard_emulator.h"
#include "tests/support/shown_colour.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

KeyboardEmulator& keyboard()
{
    return KeyboardEmulator::instance();
}

// Bytes 0, 1 and 4 of every profile command (class 0x50 or 0x51) among the
// commands (by default all the keyboard received), as hex.
QVector<QByteArray> profile_commands(const QVector<QByteArray>& commands = keyboard().commands())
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

// The packets the key page and the lighting page sent, in order, and how
// many lighting packets came while a key assignment was under way.
struct sent_packets
{
    QVector<QByteArray> keys;
    QVector<QByteArray> lighting;
    int lighting_during_assignment = 0;
};

// What the six profile folders hold: key assignments and custom colours.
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

// The six profiles' resets and the closing select of profile 1, as
// profile_commands() shows them.
QVector<QByteArray> reset_commands()
{
    QVector<QByteArray> commands;
    for (int slot = 0; slot < 6; ++slot)
        commands << QByteArray("51 00 0") + QByteArray::number(slot) << "50 00 00" << "50 10 00";
    commands << "51 00 00" << "50 00 00";
    return commands;
}

// The commands since the keyboard last said hello (0x41 0x03, the first of
// the connect handshake).
QVector<QByteArray> since_last_hello()
{
    const QVector<QByteArray> all = keyboard().commands();
    for (int i = all.size() - 1; i >= 0; --i)
        if (all.at(i).startsWith(QByteArray::fromHex("4103")))
            return all.mid(i);
    return {};
}

// The keyboard's hardware profile `slot` binds its first macro slot to the
// key of `usage`; the other profiles bind none.
void bind_slot_on_keyboard(int slot, quint8 usage)
{
    keyboard().with_firmware([slot, usage](KeyboardFirmware& firmware) {
        for (KeyboardFirmware::Assignments& profile : firmware.profiles)
            profile.slot_entries[0] = {};
        firmware.profiles[slot].slot_entries[0].key = usage;
        firmware.profiles[slot].slot_entries[0].mode = 0x3C;
    });
}

// The colour of the last whole-keyboard colour command (0xC0 0x00) the
// keyboard received.
QColor last_full_colour()
{
    const QVector<QByteArray> all = keyboard().commands();
    for (auto c = all.crbegin(); c != all.crend(); ++c)
        if (quint8(c->at(0)) == 0xC0 && c->at(1) == 0)
            return QColor(quint8(c->at(4)), quint8(c->at(5)), quint8(c->at(6)));
    return QColor();
}

// Every file of the profile folder, by its path inside the folder.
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

// Every question is answered Yes; every other box is noted.
void answer_yes_noting_notices(QStringList& notices)
{
    message_box::set_handler([&notices](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        notices << box.text;
        return QMessageBox::Ok;
    });
}

// A folder MINE no slot links, with A disabled.
void make_folder_with_a_disabled()
{
    QSettings file(data_folder + QStringLiteral("/PROFILE/MINE/macro/macro_file.ini"), QSettings::IniFormat);
    QStringList types;
    for (int k = 0; k < 108; ++k)
        types << QStringLiteral("0");
    types[key_table::key_from_fw_code(keyboard_layout_code, 0x04)] = QStringLiteral("7");
    file.setValue(QStringLiteral("Setting/type"), types.join(','));
}

// What a profile's keys do on the keyboard as far as these tests tell them
// apart: the remap (0x00 for a disabled key, 0xFF for every other one) and
// the keys bound to a macro slot, each slot's key in slot order.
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

// The folder's keys as keyboard_keys: disabled keys, and keys of a kind
// that takes a macro slot.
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

enum class copies { both, working, flash };

// The first hardware profile whose working copy or flash (or only the one
// named) does not hold the keys of the folder linked to it, or "" when all
// agree.
QString keyboard_against_files(copies which = copies::both)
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

// The first key the key page shows otherwise than the folder's file holds
// it (its kind, and the macro or function of a slot kind), or "".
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

// The colour every LED of the keyboard shows, or no colour when they differ.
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

} // namespace

// Which page shows for each tab, switching hardware profiles, the factory
// reset of all six, and changing the language while the program runs.
class tst_shell_switching : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void profile_tab_switches_keyboard_and_folder();
    void lighting_colour_over_profile_switches_data();
    void lighting_colour_over_profile_switches();
    void factory_reset_data();
    void factory_reset();
    void factory_reset_declined();
    void switching_during_a_reset_data();
    void switching_during_a_reset();
    void keyboard_gone_during_a_key_assignment_data();
    void keyboard_gone_during_a_key_assignment();
    void factory_reset_question_defaults_to_no();
    void profile_switch_not_taken_data();
    void profile_switch_not_taken();
    void factory_reset_question_takes_no_letter();
    void reset_taken_in_part_data();
    void reset_taken_in_part();
    void panel_link_while_a_switch_is_retried_data();
    void panel_link_while_a_switch_is_retried();
    void next_order_is_built_on_the_put_back_data();
    void next_order_is_built_on_the_put_back();
    void put_back_owed_at_a_quit_is_made_at_the_next_start_data();
    void put_back_owed_at_a_quit_is_made_at_the_next_start();
    void notice_comes_as_the_window_goes_back_data();
    void notice_comes_as_the_window_goes_back();
    void keyboard_comes_back_on_the_window_profile_data();
    void keyboard_comes_back_on_the_window_profile();
    void key_assignment_outlasts_a_stalled_keyboard();
    void lighting_waits_for_a_key_assignment();
    void quitting_during_a_key_assignment_says_goodbye_last();
    void quitting_during_a_reset_lets_it_finish();
    void quitting_waits_a_bounded_time_for_a_stalled_keyboard_data();
    void quitting_waits_a_bounded_time_for_a_stalled_keyboard();
    void lighting_changed_while_stalled_reaches_the_keyboard_data();
    void lighting_changed_while_stalled_reaches_the_keyboard();
    void stalled_keyboard_costs_the_window_nothing();
    void goodbye_reaches_a_keyboard_that_takes_output_again_data();
    void goodbye_reaches_a_keyboard_that_takes_output_again();
    void language_change_data();
    void language_change();
    void language_without_translation_keeps_texts();
    void message_boxes_speak_the_language_data();
    void message_boxes_speak_the_language();

private:
    void build_window(bool connected = true);
    // Wave streams, then a key function is applied.
    void apply_key_function_while_wave_streams(sent_packets& sent);
    // Picks the key of the usage on the key page, chooses the kind and
    // presses APPLY, once the page offers it.
    void apply_to_key(int usage, int kind);
    // The window on PROFILE 3 with C disabled, as on the keyboard and in
    // the file; PROFILE 1 with A disabled.
    void build_window_on_profile_3();
    // Static in `colour`, from the lighting page or the companion app.
    void choose_static(const QColor& colour, bool companion);
    // After the quit the keyboard takes output again and the program starts
    // anew on the same keyboard.
    void start_again_on_the_same_keyboard();
    // The window on PROFILE 3, which shows red; then the keyboard stalls, and
    // when `refused_tab`, a tab click to PROFILE 5 is refused while it does.
    void stall_on_profile_3(bool refused_tab, QStringList& notices);
    template <typename T> T* page() const { return window_->findChild<T*>(); }
    QString profile_panel_folder() const { return page<main_left_profile>()->findChild<QComboBox*>()->itemText(0); }

    std::unique_ptr<NIMBProRGB> window_;
};

void tst_shell_switching::init()
{
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void tst_shell_switching::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

void tst_shell_switching::build_window(bool connected)
{
    if (!connected)
        keyboard().unplug();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    if (connected)
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    keyboard().clear_out_reports();
}

void tst_shell_switching::pages_data()
{
    QTest::addColumn<bool>("settings_first");   // the settings page is open before
    QTest::addColumn<QVector<int>>("indices");  // page indices from the tab bar, in order
    QTest::addColumn<QVector<bool>>("shown");   // key assignment, lighting, macros, settings

    using V = QVector<bool>;
    QTest::newRow("KEYBOARD") << false << QVector<int>{1, 0} << V{true, false, false, false};
    QTest::newRow("LIGHTING") << false << QVector<int>{1} << V{false, true, false, false};
    QTest::newRow("MACROS over the settings page") << true << QVector<int>{2} << V{false, false, true, false};
    QTest::newRow("CUSTOMIZE keeps the macro page as it was")
        << false << QVector<int>{2, 3} << V{true, false, true, false};
    QTest::newRow("CUSTOMIZE from LIGHTING") << false << QVector<int>{1, 3} << V{true, false, false, false};
    QTest::newRow("an unknown index only closes the settings page")
        << true << QVector<int>{7} << V{false, false, false, false};
    QTest::newRow("settings page") << true << QVector<int>{} << V{false, false, false, true};
}

void tst_shell_switching::pages()
{
    QFETCH(bool, settings_first);
    QFETCH(QVector<int>, indices);
    QFETCH(QVector<bool>, shown);

    build_window();
    if (settings_first)
        emit page<main_control_view>()->main_control_box_btn();
    for (int index : indices)
        emit page<main_menu>()->msg_to_nimb_set_view(index);
    const QVector<bool> visible{!page<home_view>()->isHidden(), !page<light_control_view>()->isHidden(),
                                !page<macro_control_view>()->isHidden(), !page<main_setting_view>()->isHidden()};
    QCOMPARE(visible, shown);
}

// Fn + Page Up selects the third tab: the keyboard gets profile select 2 and
// profile read, then the slot-array request and the folder's lighting.
void tst_shell_switching::profile_tab_switches_keyboard_and_folder()
{
    build_window();
    page<main_menu>()->hot_key_change_profile_number(2);
    QCOMPARE(profile_commands(), (QVector<QByteArray>{"51 00 02", "50 00 00"}));
    QCOMPARE(keyboard().firmware().profile, 2);
    QCOMPARE(keyboard().count_commands(0x40, 0x61), 1);
    QVERIFY(keyboard().count_commands(0xC0, 0xF0) > 0);
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 3"));
    QCOMPARE(profile_panel_folder(), QStringLiteral("PROFILE 3"));

    // The tab already current switches nothing.
    keyboard().clear_out_reports();
    page<main_menu>()->hot_key_change_profile_number(2);
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_shell_switching::lighting_colour_over_profile_switches_data()
{
    QTest::addColumn<QStringList>("clicks");   // buttons by text, or a colour swatch by name
    QTest::addColumn<QColor>("colour");

    QTest::newRow("a colour picked on PROFILE 1 gives way to PROFILE 2's Static")
        << QStringList{"preset_3", "PROFILE 2"} << QColor(255, 255, 0);
    QTest::newRow("LED RESET on PROFILE 2 stays over a switch away and back")
        << QStringList{"PROFILE 2", "preset_3", "LED RESET", "PROFILE 1", "PROFILE 2"} << QColor(255, 0, 0);
}

// PROFILE 2 holds Static in yellow. After the clicks on the lighting page
// and the tab bar, the colour editor, the picture, the keyboard and
// PROFILE 2's record hold one colour, and APPLY sends it.
void tst_shell_switching::lighting_colour_over_profile_switches()
{
    QFETCH(QStringList, clicks);
    QFETCH(QColor, colour);

    build_window();
    readini_map yellow;
    yellow[QStringLiteral("light")] = {{"effect", "0"}, {"mode", "0"}, {"mode2", "0"}, {"color_r", "255"},
                                       {"color_g", "255"}, {"color_b", "0"}, {"speed", "4"}, {"bir", "4"},
                                       {"pattern", "0"}, {"sync", "0"}};
    QVERIFY(readini::write_profile_light_cmd(QStringLiteral("PROFILE 2"), yellow));
    auto* lighting = page<light_control_view>();
    QTest::mouseClick(button_with_text(page<main_menu>(), QStringLiteral("LIGHTING")), Qt::LeftButton);
    QVERIFY(!lighting->isHidden());

    for (const QString& click : clicks) {
        if (QWidget* swatch = lighting->findChild<QWidget*>(click)) {
            QTest::mouseClick(swatch, Qt::LeftButton);
            continue;
        }
        QPushButton* button = button_with_text(page<main_menu>(), click);
        if (!button)
            button = button_with_text(lighting, click);
        QVERIFY2(button, qPrintable(click));
        QTest::mouseClick(button, Qt::LeftButton);
        // Lighting packets queue behind the keyboard's profile commands.
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    }
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 2"));
    QCOMPARE(shown_colour::disagreements(*lighting, colour), QStringList());
    QTRY_COMPARE(last_full_colour(), colour);
    QCOMPARE(shown_colour::stored(QStringLiteral("PROFILE 2")), colour);

    keyboard().clear_out_reports();
    QTest::mouseClick(button_with_text(lighting, QStringLiteral("APPLY")), Qt::LeftButton);
    QTRY_COMPARE(last_full_colour(), colour);
    QCOMPARE(shown_colour::stored(QStringLiteral("PROFILE 2")), colour);
}

void tst_shell_switching::factory_reset_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("no keyboard") << false;
}

void tst_shell_switching::factory_reset()
{
    QFETCH(bool, connected);

    QStringList questions;
    message_box::set_handler([&questions](const message_box::request& box) {
        questions << box.text;
        return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    build_window(connected);
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    for (const QString& profile : {QStringLiteral("PROFILE 2"), QStringLiteral("PROFILE 5")})
        QVERIFY(readini::writeini_light_customized_color(profile, custom_colours, custom_colours, custom_colours));
    page<main_menu>()->hot_key_change_profile_number(2);
    keyboard().clear_out_reports();

    // The window keeps running while the keyboard's profiles are reset: the
    // next turn of its event loop comes while the reset is still under way.
    bool window_ran = false;
    bool reset_under_way_then = false;
    QTimer::singleShot(0, [&] {
        window_ran = true;
        reset_under_way_then = page<home_view>()->sending();
    });
    emit page<main_control_view>()->main_control_re_btn();
    QCOMPARE(questions.size(), 1);
    QTRY_VERIFY(window_ran);
    QVERIFY(reset_under_way_then);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);

    // Profile 1 everywhere: the keyboard, the program, the tab bar, the panel.
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 1"));
    QCOMPARE(profile_panel_folder(), QStringLiteral("PROFILE 1"));
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 1"))->isChecked());
    for (int n = 1; n <= 6; ++n) {
        const std::array<QString, 3> colours = readini::readini_light_system_color_file(QStringLiteral("PROFILE %1").arg(n));
        QVERIFY2(!colours[0].contains(QLatin1Char('9')), qPrintable(colours[0]));
    }
    if (!connected) {
        QVERIFY(keyboard().commands().isEmpty());
        return;
    }
    QCOMPARE(profile_commands(), reset_commands());
    QCOMPARE(keyboard().firmware().profile, 0);
    // Each profile is read back for half a second before it is reset.
    KeyboardEmulator::OutReport profile_read;
    for (const KeyboardEmulator::OutReport& report : keyboard().out_reports()) {
        if (report.data.startsWith(QByteArray::fromHex("5000")))
            profile_read = report;
        if (report.data.startsWith(QByteArray::fromHex("5010")))
            QVERIFY(report.at - profile_read.at >= std::chrono::milliseconds(500));
    }

    // The tab bar knows it is on profile 1: the third tab switches again.
    keyboard().clear_out_reports();
    page<main_menu>()->hot_key_change_profile_number(2);
    QCOMPARE(profile_commands(), (QVector<QByteArray>{"51 00 02", "50 00 00"}));
}

// Declining the question leaves every profile and the keyboard as they were.
void tst_shell_switching::factory_reset_declined()
{
    QStringList questions;
    message_box::set_handler([&questions](const message_box::request& box) {
        questions << box.text;
        return QMessageBox::No;
    });
    build_window();
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    QVERIFY(readini::writeini_light_customized_color("PROFILE 2", custom_colours, custom_colours, custom_colours));
    emit page<main_control_view>()->main_control_re_btn();
    QCOMPARE(questions.size(), 1);
    QVERIFY(!page<home_view>()->sending());
    QVERIFY(keyboard().commands().isEmpty());
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 2")[0], custom_colours);
}

void tst_shell_switching::switching_during_a_reset_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("profile");   // the hardware profile the keyboard and the window end on
    QTest::newRow("tab click") << "tab" << 2;
    QTest::newRow("Fn + Page Up") << "fn" << 2;
    QTest::newRow("profile panel link") << "panel" << 0;
    QTest::newRow("companion key press") << "companion" << 0;
}

// Something the user does while the six profiles are being reset reaches
// the keyboard after the whole reset, its closing select included: the
// keyboard ends on the profile the window shows, and what follows lands
// there.
void tst_shell_switching::switching_during_a_reset()
{
    QFETCH(QString, action);
    QFETCH(int, profile);

    message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
    build_window();
    const int a = key_table::key_from_fw_code(keyboard_layout_code, 0x04);
    make_folder_with_a_disabled();
    emit page<main_control_view>()->main_control_re_btn();
    QVERIFY(page<home_view>()->sending());
    QComboBox* panel_list = page<main_left_profile>()->findChild<QComboBox*>();

    if (action == "tab")
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->click();
    else if (action == "fn")
        keyboard().inject_report(KeyboardEmulator::key_report({{0x5F, 0xC0}, {0x40, 0xC0}}));
    else if (action == "panel")
        panel_list->setCurrentIndex(panel_list->findText(QStringLiteral("MINE")));
    else
        window_->socketHelperReceiveData({{QStringLiteral("command"), 77},
                                          {QStringLiteral("Data"), QVariantMap{{QStringLiteral("key"), 4}}}});
    QTRY_VERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE %1").arg(profile + 1))->isChecked());
    QVERIFY(page<home_view>()->sending());
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);

    const QVector<QByteArray> commands = profile_commands();
    QCOMPARE(commands.mid(0, reset_commands().size()), reset_commands());
    QCOMPARE(keyboard().firmware().profile, profile);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE %1").arg(profile + 1))->isChecked());

    if (action == "panel") {
        QCOMPARE(current_profile_name, QStringLiteral("MINE"));
        QCOMPARE(keyboard().firmware().profiles[0].remap[0x04], 0x00);
        QCOMPARE(keyboard().firmware().profiles[5].remap[0x04], 0xFF);
    } else if (action == "companion") {
        // The key press neither broke into the reset nor was lost.
        const QVector<QByteArray> all = keyboard().commands();
        const auto press = std::find_if(all.cbegin(), all.cend(), [](const QByteArray& c) { return quint8(c[0]) == 0x44; });
        QVERIFY(press != all.cend());
        QCOMPARE(profile_commands(QVector<QByteArray>(all.cbegin(), press)), reset_commands());
    } else {
        // The next assignment goes where the window says.
        QCOMPARE(current_profile_name, QStringLiteral("PROFILE 3"));
        apply_to_key(0x04, key_assign_table::kind_disable);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        QCOMPARE(keyboard().firmware().profiles[2].remap[0x04], 0x00);
        QCOMPARE(keyboard().firmware().profiles[0].remap[0x04], 0xFF);
        QCOMPARE(readini::readini_macro_system_file(QStringLiteral("PROFILE 3"))[0].split(',').at(a),
                 QStringLiteral("7"));
    }
}

void tst_shell_switching::keyboard_gone_during_a_key_assignment_data()
{
    QTest::addColumn<bool>("reset");   // the six-profile reset, else APPLY of a key function
    QTest::newRow("reset") << true;
    QTest::newRow("APPLY") << false;
}

// The keyboard is pulled out in a pause of a key-assignment sequence: the
// sequence ends there and counts as not stored (files and page as before,
// one notice), and the keyboard plugged in next gets the handshake first
// and nothing of the old sequence.
void tst_shell_switching::keyboard_gone_during_a_key_assignment()
{
    QFETCH(bool, reset);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    QVERIFY(readini::writeini_light_customized_color("PROFILE 2", custom_colours, custom_colours, custom_colours));
    apply_to_key(0x05, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    const QStringList files = profile_files();
    const key_assign_table table = page<home_view>()->assignments();
    const int saves = keyboard().count_commands(0x50, 0x55);

    if (reset) {
        emit page<main_control_view>()->main_control_re_btn();
    } else {
        apply_to_key(0x04, key_assign_table::kind_key_function);
        QTRY_COMPARE(keyboard().count_commands(0x50, 0x55), saves + 1);
    }
    QVERIFY(page<home_view>()->sending());
    keyboard().unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);

    QVERIFY(!page<home_view>()->sending());
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().startsWith(QStringLiteral("The keyboard did not take")));
    QCOMPARE(profile_files(), files);
    for (int k = 0; k < key_assign_table::stored_entries; ++k)
        QCOMPARE(page<home_view>()->assignments().kind[k], table.kind[k]);

    keyboard().clear_out_reports();
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().commands().first().left(2), QByteArray::fromHex("4103"));
    QCOMPARE(keyboard().count_commands(0x50, 0x10), 0);
    QCOMPARE(keyboard().count_commands(0x50, 0x55), 0);
    QCOMPARE(keyboard().count_commands(0x51, 0x18), 0);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(profile_files(), files);
}

// The real question: No is its default, so Enter leaves every profile and
// the keyboard as they were.
void tst_shell_switching::factory_reset_question_defaults_to_no()
{
    build_window();
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    QVERIFY(readini::writeini_light_customized_color("PROFILE 2", custom_colours, custom_colours, custom_colours));
    QString asked;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        look.stop();
        asked = box->text();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QTest::keyClick(box, Qt::Key_Return);
    });
    look.start(20);
    emit page<main_control_view>()->main_control_re_btn();
    QVERIFY(asked.startsWith(QStringLiteral("Reset all six profiles?")));
    QVERIFY(!page<home_view>()->sending());
    QVERIFY(keyboard().commands().isEmpty());
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 2")[0], custom_colours);
}

void tst_shell_switching::profile_switch_not_taken_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("slot");       // the hardware profile the window ends on
    QTest::addColumn<int>("timeouts");   // the stall ends after this many timed-out writes
    QTest::newRow("stalled Reset from PROFILE 3") << "reset" << 2 << 3;
    QTest::newRow("stalled tab click to PROFILE 5") << "tab" << 2 << 3;
    QTest::newRow("Reset from PROFILE 3 cut short by an unplug") << "unplug" << 2 << 0;
    QTest::newRow("Fn + 5 while the keyboard stalls") << "fn" << 2 << 3;
    QTest::newRow("keyboard stalls again after the tab click") << "tab" << 2 << 5;
    QTest::newRow("tab click to PROFILE 2 while the one to PROFILE 5 is retried") << "two tabs" << 1 << 3;
    QTest::newRow("companion key press while the select is retried") << "companion" << 2 << 3;
}

// The window is on PROFILE 3, C disabled there. A Reset or a select the
// keyboard does not take, or one cut short by an unplug, leaves the window
// on the profile it showed (tab, panel, folder, key table), and the keyboard
// is put back there before anything else reaches it: the next APPLY lands in
// the window's hardware profile and its folder's file, and no other folder
// changes.
void tst_shell_switching::profile_switch_not_taken()
{
    QFETCH(QString, how);
    QFETCH(int, slot);
    QFETCH(int, timeouts);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    const int b = key_table::key_from_fw_code(keyboard_layout_code, 0x05);
    const int c = key_table::key_from_fw_code(keyboard_layout_code, 0x06);
    page<main_menu>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    apply_to_key(0x06, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().firmware().profiles[2].remap[0x06], 0x00);
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (int n = 1; n <= 6; ++n)
        folders.insert(QStringLiteral("PROFILE %1").arg(n), folder_bytes(QStringLiteral("PROFILE %1").arg(n)));

    keyboard().set_writes_stalled(timeouts > 0);
    if (how == "reset" || how == "unplug")
        emit page<main_control_view>()->main_control_re_btn();
    else if (how == "fn")
        keyboard().inject_report(KeyboardEmulator::key_report({{0x5F, 0xC0}, {0x3B, 0xC0}}));
    else
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    if (how == "two tabs")
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 2"))->click();
    else if (how == "companion")
        window_->socketHelperReceiveData({{QStringLiteral("command"), 77},
                                          {QStringLiteral("Data"), QVariantMap{{QStringLiteral("key"), 4}}}});
    if (how == "unplug") {
        QVERIFY(page<home_view>()->sending());
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
        keyboard().clear_out_reports();
        keyboard().plug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= timeouts, 20000);
        keyboard().set_writes_stalled(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 15000);

    const QString folder = QStringLiteral("PROFILE %1").arg(slot + 1);
    QVERIFY(button_with_text(page<main_menu>(), folder)->isChecked());
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(profile_panel_folder(), folder);
    QCOMPARE(page<home_view>()->assignments().kind[c], QString(slot == 2 ? "7" : "0"));
    // One notice says what the keyboard did not take; none when a later
    // switch was taken.
    QCOMPARE(notices.size(), how == "two tabs" ? 0 : 1);
    if (how == "reset" || how == "unplug")
        QVERIFY(notices.value(0).contains(QStringLiteral("did not take the Reset")));
    else if (how != "two tabs")
        QVERIFY(notices.value(0).contains(QStringLiteral("profile switch")));
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
    if (how == "companion") {
        // The key press waited for the keyboard to be back on the profile.
        const QVector<QByteArray> all = keyboard().commands();
        const auto press = std::find_if(all.cbegin(), all.cend(), [](const QByteArray& c) { return quint8(c[0]) == 0x44; });
        QVERIFY(press != all.cend());
        QCOMPARE(profile_commands(QVector<QByteArray>(all.cbegin(), press)).mid(0, 2),
                 (QVector<QByteArray>{"51 00 02", "50 00 00"}));
    }

    keyboard().clear_out_reports();
    apply_to_key(0x05, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().firmware().profile, slot);
    for (int profile = 0; profile < KeyboardFirmware::profile_count; ++profile)
        QCOMPARE(keyboard().firmware().profiles[profile].remap[0x05], profile == slot ? 0x00 : 0xFF);
    const QStringList types = readini::readini_macro_system_file(folder)[0].split(',');
    QCOMPARE(types.value(b), QStringLiteral("7"));
    QCOMPARE(types.value(c), QString(slot == 2 ? "7" : "0"));
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        if (f.key() != folder)
            QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
}

void tst_shell_switching::build_window_on_profile_3()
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

void tst_shell_switching::reset_taken_in_part_data()
{
    QTest::addColumn<QByteArray>("taken");   // the keyboard stalls once it has taken `count` reports starting so
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("resets");         // key resets (0x50 0x10) taken before it stalls
    // "unstall" once refused, "again" (it stalls again while the profiles are
    // put back), "unplug" or "quit" while it waits
    QTest::addColumn<QString>("then");
    const QByteArray key_reset = QByteArray::fromHex("5010");
    const QByteArray select = QByteArray::fromHex("5100");
    QTest::newRow("stalled before the first packet") << QByteArray() << 0 << 0 << "unstall";
    QTest::newRow("stalls after the 1st key reset") << key_reset << 1 << 1 << "unstall";
    QTest::newRow("stalls after the 3rd key reset") << key_reset << 3 << 3 << "unstall";
    QTest::newRow("stalls after the last key reset") << key_reset << 6 << 6 << "unstall";
    QTest::newRow("stalls in the closing select and read") << select << 7 << 6 << "unstall";
    QTest::newRow("stalls again while the profiles are put back") << key_reset << 3 << 3 << "again";
    QTest::newRow("unplugged after the 3rd key reset") << key_reset << 3 << 3 << "unplug";
    QTest::newRow("quit while the Reset waits") << QByteArray() << 0 << 0 << "quit";
    QTest::newRow("quit after the 3rd key reset") << key_reset << 3 << 3 << "quit";
}

// The window is on PROFILE 3 with C disabled, PROFILE 1 has A disabled. A
// Reset the keyboard takes only part of, refused, cut by an unplug or by
// quitting, leaves every profile of the keyboard, in its working copy and
// its flash, as the files say once it takes output again: the profiles it
// cleared get their folders' assignments back. It is never started over
// after the quit. The window stays on PROFILE 3 and the next APPLY lands
// there.
void tst_shell_switching::reset_taken_in_part()
{
    QFETCH(QByteArray, taken);
    QFETCH(int, count);
    QFETCH(int, resets);
    QFETCH(QString, then);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window_on_profile_3();
    const int b = key_table::key_from_fw_code(keyboard_layout_code, 0x05);
    const int c = key_table::key_from_fw_code(keyboard_layout_code, 0x06);
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (int n = 1; n <= 6; ++n)
        folders.insert(QStringLiteral("PROFILE %1").arg(n), folder_bytes(QStringLiteral("PROFILE %1").arg(n)));

    keyboard().stall_after(taken, count);
    emit page<main_control_view>()->main_control_re_btn();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
    QCOMPARE(keyboard().count_commands(0x50, 0x10), resets);
    if (then == "quit") {
        QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
        window_->quit_function();
        keyboard().set_writes_stalled(false);
        QVERIFY(done.wait(NIMBProRGB::quit_wait_ms + 3000));
        if (resets == 0)
            QCOMPARE(keyboard().count_commands(0x50, 0x10), 0);
        QCOMPARE(keyboard().commands().last().left(2), QByteArray::fromHex("4100"));
        QVERIFY(notices.isEmpty());
    } else {
        if (then == "unplug") {
            keyboard().unplug();
            QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
            keyboard().set_writes_stalled(false);
            keyboard().plug();
            QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!notices.isEmpty(), 20000);
            keyboard().set_writes_stalled(false);
        }
        if (then == "again") {
            // The first profile put back is cleared once more, then nothing
            // is taken: the next output puts every one back.
            keyboard().stall_after(QByteArray::fromHex("5010"), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
            QVERIFY(!keyboard_against_files().isEmpty());
            keyboard().set_writes_stalled(false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
    }
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
    if (then != "again")
        QCOMPARE(keyboard_against_files(), QString());
    if (then == "quit")
        return;
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked());
    QCOMPARE(page<home_view>()->assignments().kind[c], QStringLiteral("7"));
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QStringLiteral("did not take the Reset")), qPrintable(notices.first()));

    apply_to_key(0x05, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().firmware().profile, 2);
    const QStringList types = readini::readini_macro_system_file(QStringLiteral("PROFILE 3"))[0].split(',');
    QCOMPARE(types.value(b), QStringLiteral("7"));
    QCOMPARE(types.value(c), QStringLiteral("7"));
    QCOMPARE(keyboard_against_files(), QString());
}

void tst_shell_switching::panel_link_while_a_switch_is_retried_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("slot");   // the hardware profile the window shows while the keyboard stalls
    QTest::newRow("tab click to PROFILE 5") << "tab" << 4;
    QTest::newRow("Reset") << "reset" << 0;
}

// The window is on PROFILE 3, no key assigned anywhere. While the switch
// to `slot` is retried, the user links MINE (A disabled)
// to it in the profile panel. The switch is refused and the window goes
// back to PROFILE 3; the link stays, and once the keyboard takes output
// again its profile `slot` gets MINE's assignments: the window, the link
// file and the keyboard agree, then and after a tab click to that profile.
void tst_shell_switching::panel_link_while_a_switch_is_retried()
{
    QFETCH(QString, how);
    QFETCH(int, slot);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    page<main_menu>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    make_folder_with_a_disabled();
    const int a = key_table::key_from_fw_code(keyboard_layout_code, 0x04);

    keyboard().set_writes_stalled(true);
    if (how == "tab")
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    else
        emit page<main_control_view>()->main_control_re_btn();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
    QComboBox* panel_list = page<main_left_profile>()->findChild<QComboBox*>();
    QCOMPARE(panel_list->itemText(0), QStringLiteral("PROFILE %1").arg(slot + 1));
    panel_list->setCurrentIndex(panel_list->findText(QStringLiteral("MINE")));
    QCOMPARE(readini::readini_profile_connect()[std::size_t(slot)], QStringLiteral("MINE"));
    QTRY_VERIFY_WITH_TIMEOUT(!notices.isEmpty(), 20000);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked());
    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);

    QCOMPARE(readini::readini_profile_connect()[std::size_t(slot)], QStringLiteral("MINE"));
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 3"));
    QCOMPARE(keyboard_against_files(), QString());

    button_with_text(page<main_menu>(), QStringLiteral("PROFILE %1").arg(slot + 1))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
    QCOMPARE(current_profile_name, QStringLiteral("MINE"));
    QCOMPARE(profile_panel_folder(), QStringLiteral("MINE"));
    QTRY_COMPARE_WITH_TIMEOUT(page<home_view>()->assignments().kind[a], QStringLiteral("7"), 10000);
    QCOMPARE(keyboard().firmware().profile, slot);
    QCOMPARE(keyboard().firmware().profiles[slot].remap[0x04], 0x00);
    QCOMPARE(keyboard().firmware().flash[slot].remap[0x04], 0x00);
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(notices.size(), 1);
}

void tst_shell_switching::next_order_is_built_on_the_put_back_data()
{
    QTest::addColumn<QString>("order");
    // The keyboard takes output again right before the order, while the
    // link still waits out its back-off; else during the order's batch, in
    // the gap before it is sent again.
    QTest::addColumn<bool>("before");
    for (const char* order : { "APPLY", "APPLY with a freed slot", "KEY RESET", "Reset", "tab click" }) {
        QTest::newRow(qPrintable(QStringLiteral("%1, taken again during it").arg(order))) << order << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, taken again right before it").arg(order))) << order << true;
    }
}

// The window is on PROFILE 3 with A and C bound to key functions (macro
// slots); with a freed slot, A is set back to Default. The keyboard stalls
// and D's Disable is refused, so PROFILE 3 is owed its folder anew. What the
// user does next is built on the keyboard as the put-back leaves it: the
// window, the files and every profile of the keyboard, working copy and
// flash, agree once it is taken, no key shows a macro no file names, and so
// they do after the next APPLY.
void tst_shell_switching::next_order_is_built_on_the_put_back()
{
    QFETCH(QString, order);
    QFETCH(bool, before);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    home_view* keys = page<home_view>();
    page<main_menu>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    QVector<int> usages{ 0x04, 0x06 };
    if (order.contains(QLatin1String("freed")))
        usages << -0x04;
    for (int usage : usages) {
        apply_to_key(std::abs(usage), usage > 0 ? key_assign_table::kind_key_function : key_assign_table::kind_default);
        QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    }
    QCOMPARE(keyboard_against_files(), QString());

    keyboard().set_writes_stalled(true);
    apply_to_key(0x07, key_assign_table::kind_disable);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    if (before)
        keyboard().set_writes_stalled(false);
    // APPLY and KEY RESET are offered once nothing is being sent; a Reset or
    // a tab click is taken at any time, so it comes while the put-back waits
    // to be sent again.
    const bool any_time = order == QLatin1String("Reset") || order == QLatin1String("tab click");
    QTRY_VERIFY_WITH_TIMEOUT(keys->sending() == any_time, 20000);
    const int timeouts = keyboard().timed_out_writes();
    int slot = 2;
    if (order.startsWith(QLatin1String("APPLY"))) {
        apply_to_key(0x05, key_assign_table::kind_key_function);
    } else if (order == QLatin1String("KEY RESET")) {
        emit keys->reset_button()->released();
    } else if (order == QLatin1String("Reset")) {
        emit page<main_control_view>()->main_control_re_btn();
        slot = 0;
    } else {
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
        slot = 4;
    }
    QVERIFY(keys->sending());
    if (!before) {
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 10000);
        keyboard().set_writes_stalled(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 20000);
    const QString folder = QStringLiteral("PROFILE %1").arg(slot + 1);
    QTRY_COMPARE_WITH_TIMEOUT(page_against_file(*keys, folder), QString(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(keyboard().firmware().profile, slot);
    // A key reset clears the working copy only: flash keeps what it held
    // until the next save.
    const bool resets = order.contains(QLatin1String("Reset"), Qt::CaseInsensitive);
    QCOMPARE(keyboard_against_files(resets ? copies::working : copies::both), QString());
    QCOMPARE(page_against_file(*keys, folder), QString());
    QCOMPARE(notices.size(), 1);
    const int b = key_table::key_from_fw_code(keyboard_layout_code, 0x05);
    if (order.startsWith(QLatin1String("APPLY")))
        QCOMPARE(readini::readini_macro_system_file(folder)[0].split(',').value(b), QStringLiteral("4"));

    apply_to_key(0x08, key_assign_table::kind_key_function);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    const int e = key_table::key_from_fw_code(keyboard_layout_code, 0x08);
    QCOMPARE(readini::readini_macro_system_file(folder)[0].split(',').value(e), QStringLiteral("4"));
    QCOMPARE(keyboard_against_files(order == QLatin1String("Reset") ? copies::working : copies::both), QString());
    QCOMPARE(page_against_file(*keys, folder), QString());
}

void tst_shell_switching::start_again_on_the_same_keyboard()
{
    window_.reset();
    keyboard().set_writes_stalled(false);
    keyboard().clear_out_reports();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
}

void tst_shell_switching::put_back_owed_at_a_quit_is_made_at_the_next_start_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("(a) taken again during the quit") << "during the quit";
    QTest::newRow("(b) stalls again during the put-back, then Exit") << "again";
    QTest::newRow("(c) panel link during a refused switch, then Exit while stalled") << "panel link";
    QTest::newRow("(d) stalled throughout") << "throughout";
}

// A Reset the keyboard took in part (or a panel link made while a switch
// was refused) leaves profiles owed their folders. The program ends before
// they are all put back: what is owed is kept, no profile's flash holds part
// of a folder, and at the next start the owed profiles are put back before
// anything else reaches the keyboard. Then the keyboard, working copy and
// flash, the window and the unchanged files agree, and nothing is owed.
void tst_shell_switching::put_back_owed_at_a_quit_is_made_at_the_next_start()
{
    QFETCH(QString, how);

    QStringList notices;
    answer_yes_noting_notices(notices);
    if (how == QLatin1String("panel link")) {
        build_window();
        page<main_menu>()->hot_key_change_profile_number(2);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        make_folder_with_a_disabled();
        keyboard().set_writes_stalled(true);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
        QComboBox* panel_list = page<main_left_profile>()->findChild<QComboBox*>();
        panel_list->setCurrentIndex(panel_list->findText(QStringLiteral("MINE")));
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    } else {
        build_window_on_profile_3();
        // D too, so that a cut between two keys of PROFILE 3 would show in flash.
        apply_to_key(0x07, key_assign_table::kind_disable);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        keyboard().stall_after(QByteArray::fromHex("5010"), 3);
        emit page<main_control_view>()->main_control_re_btn();
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    }
    QVERIFY(!keyboard_against_files().isEmpty());
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (const QString& folder : { "PROFILE 1", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6", "MINE" })
        folders.insert(folder, folder_bytes(folder));

    std::thread keyboard_side;
    if (how == QLatin1String("again")) {
        // The keyboard stalls again after two flash saves of the put-back.
        const int timeouts = keyboard().timed_out_writes();
        keyboard().stall_after(QByteArray::fromHex("5055"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 20000);
    } else if (how == QLatin1String("during the quit")) {
        // The keyboard does not wait for the program's event loop.
        keyboard_side = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            keyboard().set_writes_stalled(false);
        });
    }
    // A panel link changes what the folder of the profile is.
    const bool linked = how == QLatin1String("panel link");
    if (!linked)
        QCOMPARE(keyboard_against_files(copies::flash), QString());
    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();
    const bool ended = done.count() == 1 || done.wait(NIMBProRGB::quit_wait_ms + 3000);
    if (keyboard_side.joinable())
        keyboard_side.join();
    QVERIFY(ended);
    if (!linked)
        QCOMPARE(keyboard_against_files(copies::flash), QString());
    // A keyboard that takes output again during the quit may have been put
    // back whole before the program ended; one stalled to the end has not.
    const bool owed_at_quit = !readini::read_log_text(QLatin1String(breadcrumb::put_back_key)).isEmpty();
    if (how != QLatin1String("during the quit"))
        QVERIFY(owed_at_quit);

    start_again_on_the_same_keyboard();
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(page_against_file(*page<home_view>(), current_profile_name), QString());
    QCOMPARE(readini::read_log_text(QLatin1String(breadcrumb::put_back_key)), QString());
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
    // The profiles went back before anything else: the first lighting
    // command comes after the last flash save since the keyboard said hello.
    const QVector<QByteArray> connected = since_last_hello();
    const auto lighting = std::find_if(connected.cbegin(), connected.cend(),
                                       [](const QByteArray& c) { return quint8(c[0]) == 0xC0; });
    const auto is_save = [](const QByteArray& c) { return c.startsWith(QByteArray::fromHex("5055")); };
    QCOMPARE(std::count_if(connected.cbegin(), lighting, is_save) > 0, owed_at_quit);
    QCOMPARE(std::count_if(lighting, connected.cend(), is_save), 0);
}

void tst_shell_switching::notice_comes_as_the_window_goes_back_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told");   // what the notice says was not taken
    QTest::newRow("tab click") << "tab" << "did not take the profile switch";
    QTest::newRow("Reset") << "reset" << "did not take the Reset";
    QTest::newRow("tab click again after the notice") << "again" << "did not take the profile switch";
}

// The keyboard stalls on PROFILE 3 and a tab click or Reset is refused: the
// notice shows as the window goes back, naming what the user did, before
// the keyboard is tried with anything else (the slot-array read and the
// lighting of the refused switch wait behind it). A second click, refused
// too, is told as its own window goes back.
void tst_shell_switching::notice_comes_as_the_window_goes_back()
{
    QFETCH(QString, how);
    QFETCH(QString, told);

    build_window();
    page<main_menu>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QStringList events;
    connect(page<home_view>(), &home_view::home_view_profile_kept, [&events] { events << QStringLiteral("back"); });
    message_box::set_handler([&](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        const bool back = button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked();
        events << QStringLiteral("notice %1 back %2 timeouts %3 sending %4")
                      .arg(box.text.contains(told))
                      .arg(back)
                      .arg(keyboard().timed_out_writes())
                      .arg(page<home_view>()->sending());
        return QMessageBox::Ok;
    });

    keyboard().set_writes_stalled(true);
    if (how == "reset")
        emit page<main_control_view>()->main_control_re_btn();
    else
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 20000);
    // Two tries waited out, the third handed to the write thread as the
    // window goes back.
    QCOMPARE(events, (QStringList{"back", "notice 1 back 1 timeouts 2 sending 1"}));
    if (how == "again") {
        const int timeouts = keyboard().timed_out_writes();
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, 30000);
        QCOMPARE(events.at(2), QStringLiteral("back"));
        QVERIFY2(events.at(3).startsWith(QStringLiteral("notice 1 back 1 timeouts")), qPrintable(events.at(3)));
        QVERIFY(keyboard().timed_out_writes() > timeouts);
    }
    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
    QCOMPARE(events.size(), how == "again" ? 4 : 2);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked());
}

void tst_shell_switching::keyboard_comes_back_on_the_window_profile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("slot");   // the hardware profile the window is on
    QTest::newRow("start-up on PROFILE 1") << "start-up" << 0;
    QTest::newRow("re-plug on PROFILE 1") << "re-plug" << 0;
    QTest::newRow("re-plug on PROFILE 3") << "re-plug" << 2;
    QTest::newRow("re-plug on PROFILE 6 after a key assignment cut short") << "cut short" << 5;
    QTest::newRow("re-plug on PROFILE 3 unplugged again right after the select") << "quick" << 2;
}

// The connect handshake puts the keyboard on its first hardware profile. On
// any other the window stays, and the keyboard is put back there before the
// slot array is asked for: the rebuilt table is that profile's, and the next
// APPLY lands in that profile of the keyboard and in its folder. On the first
// profile nothing but the handshake selects a profile.
void tst_shell_switching::keyboard_comes_back_on_the_window_profile()
{
    QFETCH(QString, how);
    QFETCH(int, slot);

    QStringList notices;
    message_box::set_handler([&notices](const message_box::request& box) {
        notices << box.text;
        return QMessageBox::Ok;
    });
    const quint8 bound = 0x06;   // the key the keyboard's profile `slot` has a macro slot for
    const QString folder = QStringLiteral("PROFILE %1").arg(slot + 1);
    if (how == "start-up") {
        bind_slot_on_keyboard(slot, bound);
        window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    } else {
        build_window();
        page<main_menu>()->hot_key_change_profile_number(slot);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        if (how == "cut short") {
            apply_to_key(0x05, key_assign_table::kind_key_function);
            QTRY_VERIFY(keyboard().count_commands(0x50, 0x55) > 0);
            QVERIFY(page<home_view>()->sending());
        }
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
        keyboard().clear_out_reports();
        bind_slot_on_keyboard(slot, how == "quick" ? 0x07 : bound);
        keyboard().plug();
        if (how == "quick") {
            QTRY_VERIFY_WITH_TIMEOUT(profile_commands().contains("51 00 02"), 10000);
            keyboard().unplug();
            bind_slot_on_keyboard(slot, bound);
            keyboard().plug();
            QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x41, 0x03) == 2, 10000);
        }
    }
    const int c = key_table::key_from_fw_code(keyboard_layout_code, bound);
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page<home_view>()->assignments().kind[c], QStringLiteral("2"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);

    // Only the handshake's select, and on another profile its own after it,
    // before the slot array is asked for.
    QVector<QByteArray> selects{"51 00 00", "50 00 00"};
    if (slot != 0)
        selects << QByteArray("51 00 0") + QByteArray::number(slot) << "50 00 00";
    const QVector<QByteArray> connected = since_last_hello();
    const auto request = std::find_if(connected.cbegin(), connected.cend(), [](const QByteArray& command) {
        return command.startsWith(QByteArray::fromHex("4061"));
    });
    QVERIFY(request != connected.cend());
    QCOMPARE(profile_commands(QVector<QByteArray>(connected.cbegin(), request)), selects);
    QCOMPARE(profile_commands(connected), selects);
    QCOMPARE(keyboard().firmware().profile, slot);
    QVERIFY(button_with_text(page<main_menu>(), folder)->isChecked());
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(profile_panel_folder(), folder);
    QCOMPARE(notices.size(), how == "cut short" ? 1 : 0);

    // The next assignment goes where the window says.
    const int a = key_table::key_from_fw_code(keyboard_layout_code, 0x04);
    apply_to_key(0x04, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    for (int profile = 0; profile < KeyboardFirmware::profile_count; ++profile)
        QCOMPARE(keyboard().firmware().profiles[profile].remap[0x04], profile == slot ? 0x00 : 0xFF);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(readini::readini_macro_system_file(QStringLiteral("PROFILE %1").arg(n))[0].split(',').value(a, "0"),
                 QString(n == slot + 1 ? "7" : "0"));
}

// The keyboard stalls as a key assignment goes out, and the link drops
// writes for a while: the whole sequence follows once the keyboard takes
// output again, and only then is it stored.
void tst_shell_switching::key_assignment_outlasts_a_stalled_keyboard()
{
    build_window();
    home_view* keys = page<home_view>();
    const int key_number = key_table::key_from_fw_code(keyboard_layout_code, 0x04);
    keyboard().set_writes_stalled(true);
    QTimer::singleShot(1500, [] { keyboard().set_writes_stalled(false); });
    const auto stored_kind = [key_number] {
        return readini::readini_macro_system_file(current_profile_name)[0].split(',').at(key_number);
    };
    apply_to_key(0x04, key_assign_table::kind_disable);
    QCOMPARE(stored_kind(), QStringLiteral("0"));

    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    QVERIFY(keyboard().timed_out_writes() > 0);
    QCOMPARE(keyboard().firmware().flash[0].remap[0x04], 0x00);
    QCOMPARE(stored_kind(), QStringLiteral("7"));
}

// Wave streams while a key function is applied. The keyboard gets the key
// assignment and the pause after it undisturbed: no lighting packet between
// its first packet and the end of its pause. Every lighting packet the page
// sent meanwhile follows, none lost, in the order sent.
void tst_shell_switching::apply_key_function_while_wave_streams(sent_packets& sent)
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
    QVERIFY(keys->sending());
}

void tst_shell_switching::apply_to_key(int usage, int kind)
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

// The keyboard gets the key assignment and the pause after it undisturbed:
// no lighting packet between its first packet and the end of its pause.
// Every lighting packet the page sent meanwhile follows, none lost, in the
// order sent.
void tst_shell_switching::lighting_waits_for_a_key_assignment()
{
    sent_packets sent;
    apply_key_function_while_wave_streams(sent);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QVERIFY(sent.lighting_during_assignment > 0);

    // The key assignment reached the keyboard as one run...
    const QVector<KeyboardEmulator::OutReport> reports = keyboard().out_reports();
    const auto is_key_packet = [&sent](const QByteArray& data) { return sent.keys.contains(data); };
    const auto first = std::find_if(reports.cbegin(), reports.cend(),
                                    [&](const KeyboardEmulator::OutReport& r) { return is_key_packet(r.data); });
    QVERIFY(first != reports.cend());
    QVector<QByteArray> run;
    auto next = first;
    for (; next != reports.cend() && run.size() < sent.keys.size(); ++next)
        run << next->data;
    QCOMPARE(run, sent.keys);
    // ...and nothing else came before its pause had ended.
    QVERIFY(next != reports.cend());
    QVERIFY(next->at - std::prev(next)->at >= std::chrono::milliseconds(1000));

    // Every lighting packet arrived, in the order the page sent it.
    QVector<QByteArray> lighting;
    for (const KeyboardEmulator::OutReport& r : reports)
        if (!is_key_packet(r.data))
            lighting << r.data;
    QCOMPARE(lighting.size(), sent.lighting.size());
    QVERIFY(lighting == sent.lighting);
}

// Quitting in the pause after a key assignment: the window goes at once,
// the pause runs out, what waited reaches the keyboard, and the goodbye
// comes last, after the pause.
void tst_shell_switching::quitting_during_a_key_assignment_says_goodbye_last()
{
    sent_packets sent;
    apply_key_function_while_wave_streams(sent);
    QTRY_VERIFY(sent.lighting_during_assignment > 0);
    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();
    QVERIFY(!window_->isVisible());
    QVERIFY(done.count() == 1 || done.wait(5000));

    QVector<KeyboardEmulator::OutReport> reports = keyboard().out_reports();
    const KeyboardEmulator::OutReport goodbye = reports.takeLast();
    QCOMPARE(goodbye.data.left(2), QByteArray::fromHex("4100"));
    const auto flash_save = std::find_if(reports.crbegin(), reports.crend(), [](const KeyboardEmulator::OutReport& r) {
        return r.data.startsWith(QByteArray::fromHex("5055"));
    });
    QVERIFY(flash_save != reports.crend());
    QVERIFY(goodbye.at - flash_save->at >= std::chrono::milliseconds(1000));
    QVector<QByteArray> lighting;
    for (const KeyboardEmulator::OutReport& report : reports)
        if (!sent.keys.contains(report.data))
            lighting << report.data;
    QVERIFY(lighting == sent.lighting);
}

// Quitting right after the reset was confirmed: the reset runs to its end
// and is stored, then the goodbye follows.
void tst_shell_switching::quitting_during_a_reset_lets_it_finish()
{
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
    build_window();
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    QVERIFY(readini::writeini_light_customized_color("PROFILE 2", custom_colours, custom_colours, custom_colours));
    emit page<main_control_view>()->main_control_re_btn();
    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();
    QVERIFY(!window_->isVisible());
    QCOMPARE(done.count(), 0);

    QVERIFY(done.wait(5000));
    QCOMPARE(keyboard().commands().last().left(2), QByteArray::fromHex("4100"));
    QCOMPARE(profile_commands(), reset_commands());
    QVERIFY(!readini::readini_light_system_color_file("PROFILE 2")[0].contains(QLatin1Char('9')));
}

void tst_shell_switching::quitting_waits_a_bounded_time_for_a_stalled_keyboard_data()
{
    QTest::addColumn<bool>("switch_profile");   // a tab click, else APPLY
    QTest::newRow("APPLY") << false;
    QTest::newRow("tab click") << true;
}

// A keyboard that takes nothing keeps the key assignment or the profile
// switch from ever ending: quitting still ends within its bound, without a
// notice nobody could see.
void tst_shell_switching::quitting_waits_a_bounded_time_for_a_stalled_keyboard()
{
    QFETCH(bool, switch_profile);

    QStringList notices;
    message_box::set_handler([&notices](const message_box::request& box) {
        notices << box.text;
        return QMessageBox::Ok;
    });
    build_window();
    keyboard().set_writes_stalled(true);
    if (switch_profile)
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    else
        apply_to_key(0x04, key_assign_table::kind_disable);
    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();

    QVERIFY(done.count() == 1 || done.wait(NIMBProRGB::quit_wait_ms + 3000));
    QVERIFY(!page<home_view>()->sending());
    QVERIFY(notices.isEmpty());
    keyboard().set_writes_stalled(false);
}

void tst_shell_switching::choose_static(const QColor& colour, bool companion)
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

void tst_shell_switching::stall_on_profile_3(bool refused_tab, QStringList& notices)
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

void tst_shell_switching::lighting_changed_while_stalled_reaches_the_keyboard_data()
{
    QTest::addColumn<bool>("refused_tab");   // a tab click was refused before the change
    QTest::addColumn<bool>("companion");     // the change comes from the companion app
    QTest::addColumn<QString>("then");       // what happens before the keyboard takes output again
    QTest::newRow("lighting page") << false << false << "";
    QTest::newRow("companion colour") << false << true << "";
    QTest::newRow("lighting page after a refused tab click") << true << false << "";
    QTest::newRow("companion colour after a refused tab click") << true << true << "";
    QTest::newRow("lighting page after a refused tab click, then a replug") << true << false << "replug";
}

// The window is on PROFILE 3 in red, and the keyboard takes no output. Static
// in another colour chosen meanwhile reaches the keyboard once it takes
// output again, without anything more from the user: the keyboard shows what
// the window and PROFILE 3's record show, on the window's profile.
void tst_shell_switching::lighting_changed_while_stalled_reaches_the_keyboard()
{
    QFETCH(bool, refused_tab);
    QFETCH(bool, companion);
    QFETCH(QString, then);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    stall_on_profile_3(refused_tab, notices);
    const QColor colour(10, 200, 30);
    choose_static(colour, companion);
    // Whatever waited for the keyboard has been given up.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > (refused_tab ? 3 : 0), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 15000);

    if (then == "replug") {
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
        keyboard().set_writes_stalled(false);
        keyboard().plug();
    } else {
        keyboard().set_writes_stalled(false);
    }

    QTRY_COMPARE_WITH_TIMEOUT(keyboard_shows(), colour, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().firmware().profile, 2);
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 3"));
    QCOMPARE(shown_colour::stored(QStringLiteral("PROFILE 3")), colour);
    QCOMPARE(shown_colour::disagreements(*page<light_control_view>(), colour), QStringList());
    QCOMPARE(notices.size(), refused_tab ? 1 : 0);
}

// The window is on PROFILE 3 in red and the keyboard takes no output; a tab
// click was refused, so the keyboard is owed a put-back. As long as the
// stall lasts, the keyboard is tried again and again, but never on the
// window's thread, and APPLY and KEY RESET stay usable. An APPLY made
// meanwhile greys them and waits; once the keyboard takes output, it is
// put back, the APPLY lands on PROFILE 3 and the lighting shows.
void tst_shell_switching::stalled_keyboard_costs_the_window_nothing()
{
    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    stall_on_profile_3(true, notices);
    home_view* keys = page<home_view>();
    const std::thread::id window_thread = std::this_thread::get_id();
    const int waited_before = keyboard().timed_out_writes_on(window_thread);
    const int tried_before = keyboard().timed_out_writes();

    // A tick of the window every 5 ms: the longest gap between two is the
    // longest the window was held.
    QElapsedTimer since_tick;
    qint64 longest_hold = 0;
    int greyed = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    connect(&ticks, &QTimer::timeout, [&] {
        longest_hold = std::max(longest_hold, since_tick.restart());
        if (!keys->apply_button()->isEnabled() || !keys->reset_button()->isEnabled())
            ++greyed;
    });
    since_tick.start();
    ticks.start(5);
    // Several writes wait out their time-out meanwhile, each on its own thread.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= tried_before + 4, 20000);
    ticks.stop();
    qInfo("longest hold of the window while the keyboard stalls: %lld ms", longest_hold);
    QCOMPARE(keyboard().timed_out_writes_on(window_thread), waited_before);
    QCOMPARE(greyed, 0);

    apply_to_key(0x04, key_assign_table::kind_disable);
    QVERIFY(!keys->apply_button()->isEnabled());
    QVERIFY(!keys->reset_button()->isEnabled());
    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 20000);
    QVERIFY(keys->apply_button()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(keyboard_shows(), QColor(255, 0, 0), 10000);
    QCOMPARE(keyboard().firmware().profile, 2);
    QCOMPARE(keyboard().firmware().profiles[2].remap[0x04], 0x00);
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(keyboard().timed_out_writes_on(window_thread), waited_before);
    QCOMPARE(notices.size(), 1);
}

void tst_shell_switching::goodbye_reaches_a_keyboard_that_takes_output_again_data()
{
    QTest::addColumn<bool>("refused_tab");     // the timed-out write is a refused tab click's, else lighting's
    QTest::addColumn<int>("unstall_after_ms"); // after the quit; -1 before it, at once
    QTest::newRow("taken again right before the quit") << false << -1;
    QTest::newRow("taken again after a refused tab click, right before the quit") << true << -1;
    QTest::newRow("taken again a second and a half into the quit") << false << 1500;
    QTest::newRow("taken again three seconds into the quit, after a refused tab click") << true << 3000;
}

// A write has just timed out, so the link drops writes for a while; the
// keyboard takes output again before the quit, or later within its bound:
// it gets the goodbye, and nothing after it.
void tst_shell_switching::goodbye_reaches_a_keyboard_that_takes_output_again()
{
    QFETCH(bool, refused_tab);
    QFETCH(int, unstall_after_ms);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    stall_on_profile_3(refused_tab, notices);
    if (!refused_tab)
        choose_static(QColor(10, 200, 30), false);
    QVERIFY(keyboard().timed_out_writes() > 0);
    keyboard().clear_out_reports();

    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    if (unstall_after_ms < 0)
        keyboard().set_writes_stalled(false);
    // The keyboard does not wait for the program's event loop, which a write
    // waiting for it holds.
    std::thread keyboard_side;
    if (unstall_after_ms >= 0)
        keyboard_side = std::thread([unstall_after_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(unstall_after_ms));
            keyboard().set_writes_stalled(false);
        });
    window_->quit_function();
    QVERIFY(!window_->isVisible());

    const bool ended = done.count() == 1 || done.wait(NIMBProRGB::quit_wait_ms + 2000);
    if (keyboard_side.joinable())
        keyboard_side.join();
    QVERIFY(ended);
    const QVector<QByteArray> after_quit = keyboard().commands();
    QVERIFY(!after_quit.isEmpty());
    QCOMPARE(after_quit.last().left(2), QByteArray::fromHex("4100"));
    QCOMPARE(keyboard().firmware().link_command, 0x00);
    QCOMPARE(keyboard().count_commands(0x41, 0x00), 1);
}

void tst_shell_switching::language_change_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("restart now") << int(QMessageBox::Ok);
    QTest::newRow("prompt dismissed") << int(QMessageBox::Cancel);
}

// German is chosen on the settings page: its prompt is answered, and the
// pages show German at once, read from the program's folder.
void tst_shell_switching::language_change()
{
    QFETCH(int, answer);

    int prompts = 0;
    message_box::set_handler([&prompts, answer](const message_box::request&) {
        ++prompts;
        return QMessageBox::StandardButton(answer);
    });
    build_window();
    window_->show();
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');

    page<main_setting_view>()->findChild<QComboBox*>()->setCurrentIndex(3);

    QCOMPARE(prompts, 1);
    QCOMPARE(ui_font_family, QStringLiteral("Arial Unicode MS"));
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("TASTATUR")));
    QVERIFY(has_label(page<main_setting_view>(), QStringLiteral("SPRACHE")));
    QCOMPARE(page<main_control_view>()->findChildren<QPushButton*>().first()->toolTip(),
             QString::fromUtf8("Zurücksetzen"));
    // The confirmed prompt ends the program, saying goodbye to the keyboard.
    QCOMPARE(keyboard().count_commands(0x41, 0x00), answer == QMessageBox::Ok ? 1 : 0);
    QCOMPARE(window_->isVisible(), answer != QMessageBox::Ok);
}

void tst_shell_switching::language_without_translation_keeps_texts()
{
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Cancel; });
    build_window();
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    window_->main_setting_language_change_function(3);
    QTemporaryDir empty;
    application_folder = empty.path() + QLatin1Char('/');

    window_->main_setting_language_change_function(7);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("TASTATUR")));
    QCOMPARE(ui_font_family, QStringLiteral("MS Mincho"));
}

void tst_shell_switching::message_boxes_speak_the_language_data()
{
    QTest::addColumn<QString>("stored");  // the language the program starts in
    QTest::addColumn<int>("chosen");      // chosen on the settings page, -1 none
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("German at start") << "3" << -1 << "&Ja" << "&Nein";
    QTest::newRow("Japanese chosen") << "0" << 7 << QString::fromUtf8("はい(&Y)") << QString::fromUtf8("いいえ(&N)");
    QTest::newRow("English again") << "3" << 0 << "&Yes" << "&No";
}

// The buttons of the program's boxes are Qt's own texts: they speak the
// chosen language, at start and after a change on the settings page.
void tst_shell_switching::message_boxes_speak_the_language()
{
    QFETCH(QString, stored);
    QFETCH(int, chosen);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations are not installed (qttranslations5-l10n, which scripts/install-deps installs)");

    QSettings(default_data_folder() + QStringLiteral("/system/language.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Setting/language"), stored);
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Cancel; });
    build_window();
    if (chosen >= 0)
        window_->main_setting_language_change_function(chosen);
    message_box::set_handler({});

    const std::unique_ptr<QMessageBox> box = message_box::make_box(
        { QMessageBox::Warning, QStringLiteral("Z9 ORE"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No });
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box->button(QMessageBox::No)->text(), no);
}

// A "y" typed for another window while the real question is open resets
// nothing; Escape leaves every profile and the keyboard as they were.
void tst_shell_switching::factory_reset_question_takes_no_letter()
{
    build_window();
    const QString custom_colours = QString(114, QLatin1Char(',')).replace(QLatin1String(","), QLatin1String("9,")) + "9";
    QVERIFY(readini::writeini_light_customized_color("PROFILE 2", custom_colours, custom_colours, custom_colours));
    bare_letter_probe user;
    emit page<main_control_view>()->main_control_re_btn();
    QVERIFY(user.typed());
    QVERIFY(user.text().startsWith(QStringLiteral("Reset all six profiles?")));
    QVERIFY(user.held());
    QVERIFY(!page<home_view>()->sending());
    QVERIFY(keyboard().commands().isEmpty());
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 2")[0], custom_colours);
}

QTEST_MAIN(tst_shell_switching)
#include "tst_shell_switching.moc"
