#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_usb_view.h"
#include "layouts/key_table.h"
#include "platform/message_box.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

// A keyboard that stops taking output: profile switches and Resets it does
// not take are refused and told, the window goes back, and the keyboard is
// put back on the window's profile once it takes output again. On short
// times, but for one test that checks the real ones are in use.
class tst_shell_stall : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_shell_stall()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void profile_switch_not_taken_data();
    void profile_switch_not_taken();
    void panel_link_while_a_switch_is_retried_data();
    void panel_link_while_a_switch_is_retried();
    void notice_comes_as_the_window_goes_back_data();
    void notice_comes_as_the_window_goes_back();
    void program_waits_the_real_times();
};

void tst_shell_stall::profile_switch_not_taken_data()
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
void tst_shell_stall::profile_switch_not_taken()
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
        QVERIFY2(page<home_view>()->sending(), "the switch was not waiting to be sent when the keyboard went");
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
    QTRY_COMPARE(notices.size(), how == "two tabs" ? 0 : 1);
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

void tst_shell_stall::panel_link_while_a_switch_is_retried_data()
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
void tst_shell_stall::panel_link_while_a_switch_is_retried()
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
    QTRY_COMPARE(notices.size(), 1);
}

void tst_shell_stall::notice_comes_as_the_window_goes_back_data()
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
void tst_shell_stall::notice_comes_as_the_window_goes_back()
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

// The program itself waits the real times, which the other tests here
// shorten: a tab click the stalled keyboard does not take is refused no
// sooner than after the write that found it stalled (1 s), the gap of 1.1 s
// before the switch is sent again and that second try's own time-out (1 s);
// the third try is not waited for. (Qt may end a coarse timer a little
// early, hence 3 s.)
void tst_shell_stall::program_waits_the_real_times()
{
    keyboard_times::set_for_tests({});
    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    keyboard().set_writes_stalled(true);
    QElapsedTimer since_click;
    since_click.start();
    button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    QVERIFY2(since_click.elapsed() >= 3000, qPrintable(QString::number(since_click.elapsed())));
    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 1"))->isChecked());
}

QTEST_MAIN(tst_shell_stall)
#include "tst_shell_stall.moc"
