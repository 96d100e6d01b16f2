#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "platform/message_box.h"
#include "storage/readini.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <thread>

// Quitting while a key assignment or Reset runs, or while the keyboard
// takes no output: what runs is let finish, the goodbye comes last, and the
// quit keeps its bound. On the keyboard's real times.
class tst_shell_quit : public shell_window_fixture
{
    Q_OBJECT
private slots:
    void quitting_during_a_key_assignment_says_goodbye_last();
    void quitting_during_a_reset_lets_it_finish();
    void quitting_waits_a_bounded_time_for_a_stalled_keyboard_data();
    void quitting_waits_a_bounded_time_for_a_stalled_keyboard();
    void goodbye_reaches_a_keyboard_that_takes_output_again_data();
    void goodbye_reaches_a_keyboard_that_takes_output_again();
};

// Quitting in the pause after a key assignment: the window goes at once,
// the pause runs out, what waited reaches the keyboard, and the goodbye
// comes last, after the pause.
void tst_shell_quit::quitting_during_a_key_assignment_says_goodbye_last()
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
void tst_shell_quit::quitting_during_a_reset_lets_it_finish()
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

void tst_shell_quit::quitting_waits_a_bounded_time_for_a_stalled_keyboard_data()
{
    QTest::addColumn<bool>("switch_profile");   // a tab click, else APPLY
    QTest::newRow("APPLY") << false;
    QTest::newRow("tab click") << true;
}

// A keyboard that takes nothing keeps the key assignment or the profile
// switch from ever ending: quitting still ends within its bound, without a
// notice nobody could see.
void tst_shell_quit::quitting_waits_a_bounded_time_for_a_stalled_keyboard()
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

void tst_shell_quit::goodbye_reaches_a_keyboard_that_takes_output_again_data()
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
void tst_shell_quit::goodbye_reaches_a_keyboard_that_takes_output_again()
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

QTEST_MAIN(tst_shell_quit)
#include "tst_shell_quit.moc"
