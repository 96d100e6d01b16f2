#include "tests/shelllogic/shell_window_fixture.h"

#include "tests/support/bare_letter_probe.h"
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_setting_view.h"
#include "app/main_usb_view.h"
#include "layouts/key_table.h"
#include "lighting/light_control_view.h"
#include "macros/macro_control_view.h"
#include "platform/message_box.h"
#include "storage/readini.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/shown_colour.h"
#include "tests/support/shown_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>

// Which page shows for each tab, switching hardware profiles, the factory
// reset of all six, a keyboard pulled out or plugged back in, and changing
// the language while the program runs. On the keyboard's real times.
class tst_shell_switching : public shell_window_fixture
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void profile_tab_switches_keyboard_and_folder();
    void lighting_colour_over_profile_switches_data();
    void lighting_colour_over_profile_switches();
    void factory_reset_data();
    void factory_reset();
    void factory_reset_declined();
    void factory_reset_on_a_full_disk_data();
    void factory_reset_on_a_full_disk();
    void switching_during_a_reset_data();
    void switching_during_a_reset();
    void keyboard_gone_during_a_key_assignment_data();
    void keyboard_gone_during_a_key_assignment();
    void factory_reset_question_defaults_to_no();
    void factory_reset_question_takes_no_letter();
    void keyboard_comes_back_on_the_window_profile_data();
    void keyboard_comes_back_on_the_window_profile();
    void lighting_waits_for_a_key_assignment();
    void language_change_data();
    void language_change();
    void language_without_translation_keeps_texts();
    void message_boxes_speak_the_language_data();
    void message_boxes_speak_the_language();
};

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

// With no keyboard (the title bar hides Reset then; its question may have
// been open as the keyboard went) nothing can take the Reset: it is
// refused and told, and every folder keeps its keys and colours.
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
    if (!connected) {
        emit page<main_control_view>()->main_control_re_btn();
        QTRY_COMPARE(questions.size(), 2);
        QVERIFY2(questions.at(1).contains(QStringLiteral("did not take the Reset")), qPrintable(questions.at(1)));
        QVERIFY(!page<home_view>()->sending());
        QCOMPARE(current_profile_name, QStringLiteral("PROFILE 1"));
        QCOMPARE(readini::readini_light_system_color_file(QStringLiteral("PROFILE 2"))[0], custom_colours);
        QVERIFY(keyboard().commands().isEmpty());
        return;
    }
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

void tst_shell_switching::factory_reset_on_a_full_disk_data()
{
    QTest::addColumn<int>("language"); // as the settings page offers it
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 3;
    QTest::newRow("Japanese") << 7;
}

// A Reset on a full disk saves no profile's custom colours and not the
// first one's lighting. One box tells it in a sentence for each of the two
// files, each naming its profiles once, and the reason once: a few lines,
// where a paragraph for each file and profile filled the screen.
void tst_shell_switching::factory_reset_on_a_full_disk()
{
    QFETCH(int, language);
    QStringList notices;
    QVector<int> lines;
    message_box::set_handler([&](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        // Showing it runs the event loop, where another box may be noted.
        const int shown = show_text(box).lines;
        notices << box.text;
        lines << shown;
        return QMessageBox::Ok;
    });
    build_window();
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    window_->main_setting_language_change_function(language);
    const auto lighting_told = [&notices] {
        return std::find_if(notices.cbegin(), notices.cend(),
                            [](const QString& text) { return text.contains(QStringLiteral("CUSTOMIZED.ini")); });
    };
    {
        const file_size_limit full_disk(0);
        emit page<main_control_view>()->main_control_re_btn();
        QTRY_VERIFY_WITH_TIMEOUT(lighting_told() != notices.cend(), 20000);
    }
    // The two sentences and the reason wrap to about ten lines; a paragraph
    // for each file and profile took more than thirty.
    const QString told = *lighting_told();
    const int shown_lines = lines[int(lighting_told() - notices.cbegin())];
    QVERIFY2(shown_lines > 0 && shown_lines <= 16,
             qPrintable(QStringLiteral("%1 lines: %2").arg(shown_lines).arg(told)));
    QVERIFY2(told.startsWith(QStringLiteral("Not saved")) == (language == 0), qPrintable(told));
    QCOMPARE(told.count(QStringLiteral("CUSTOMIZED.ini")), 1);
    QCOMPARE(told.count(QStringLiteral("light_apply.ini")), 1);
    // Each name whole, however the language quotes it.
    QCOMPARE(told.count(QStringLiteral("PROFILE\u00a01")), 2);
    for (int n = 2; n <= 6; ++n)
        QCOMPARE(told.count(QStringLiteral("PROFILE\u00a0%1").arg(n)), 1);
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
    QVERIFY2(page<home_view>()->sending(), "the Reset was not under way when the profile changed");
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
    QVERIFY2(page<home_view>()->sending(), "the Reset was no longer under way when the profile had changed");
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
// and nothing of the old sequence: what it may keep of it is put back from
// the files.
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
    QVERIFY2(page<home_view>()->sending(), "the work was no longer under way when the keyboard went");
    keyboard().unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);

    QVERIFY(!page<home_view>()->sending());
    QTRY_COMPARE(notices.size(), 1);
    QVERIFY(notices.first().startsWith(QStringLiteral("The keyboard did not take")));
    QCOMPARE(profile_files(), files);
    for (int k = 0; k < key_assign_table::stored_entries; ++k)
        QCOMPARE(page<home_view>()->assignments().kind[k], table.kind[k]);

    keyboard().clear_out_reports();
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().commands().first().left(2), QByteArray::fromHex("4103"));
    QCOMPARE(keyboard().count_commands(0x51, 0x18), 0);
    QVERIFY2(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()));
    QTRY_COMPARE(notices.size(), 1);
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
            QVERIFY2(page<home_view>()->sending(), "the key function's hold was over before the keyboard went");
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
    if (how == "cut short") {
        // The key function the keyboard may keep from the hold after its
        // last packet is put back: the profile holds what its folder holds.
        QTRY_VERIFY_WITH_TIMEOUT(page<home_view>()->holds_window_table() && !page<home_view>()->sending(), 10000);
        QCOMPARE(page<home_view>()->assignments().kind[c], QStringLiteral("0"));
        QVERIFY2(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(page<home_view>()->assignments().kind[c], QStringLiteral("2"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);

        // Only the handshake's select, and on another profile its own after
        // it, before the slot array is asked for.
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
    }
    QCOMPARE(keyboard().firmware().profile, slot);
    QVERIFY(button_with_text(page<main_menu>(), folder)->isChecked());
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(profile_panel_folder(), folder);
    QTRY_COMPARE(notices.size(), how == "cut short" ? 1 : 0);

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
