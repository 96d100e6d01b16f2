#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_usb_view.h"
#include "layouts/key_table.h"
#include "lighting/light_control_view.h"
#include "storage/readini.h"
#include "tests/support/shown_colour.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <thread>

// A keyboard that stops taking output for a while: what the window asks of
// it meanwhile (a key assignment, the lighting) reaches it once it takes
// output again, and the window's thread never waits for it. On short times.
class tst_shell_catch_up : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_shell_catch_up()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void key_assignment_outlasts_a_stalled_keyboard();
    void lighting_changed_while_stalled_reaches_the_keyboard_data();
    void lighting_changed_while_stalled_reaches_the_keyboard();
    void stalled_keyboard_costs_the_window_nothing();
};

// The keyboard stalls as a key assignment goes out, and the link drops
// writes for a while: the whole sequence follows once the keyboard takes
// output again, and only then is it stored.
void tst_shell_catch_up::key_assignment_outlasts_a_stalled_keyboard()
{
    build_window();
    home_view* keys = page<home_view>();
    const int key_number = key_table::key_from_fw_code(keyboard_layout_code, 0x04);
    keyboard().set_writes_stalled(true);
    // Half way through the link's back-off after the first write timed out.
    const keyboard_times& times = keyboard_times::in_use();
    QTimer::singleShot(int((times.write_timeout + times.stalled_back_off / 2).count()), [] { keyboard().set_writes_stalled(false); });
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

void tst_shell_catch_up::lighting_changed_while_stalled_reaches_the_keyboard_data()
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
void tst_shell_catch_up::lighting_changed_while_stalled_reaches_the_keyboard()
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
    QTRY_COMPARE(notices.size(), refused_tab ? 1 : 0);
}

// The window is on PROFILE 3 in red and the keyboard takes no output; a tab
// click was refused, so the keyboard is owed a put-back. As long as the
// stall lasts, the keyboard is tried again and again, but never on the
// window's thread, and APPLY and KEY RESET stay usable. An APPLY made
// meanwhile greys them and waits; once the keyboard takes output, it is
// put back, the APPLY lands on PROFILE 3 and the lighting shows.
void tst_shell_catch_up::stalled_keyboard_costs_the_window_nothing()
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
    QTRY_COMPARE(notices.size(), 1);
}

QTEST_MAIN(tst_shell_catch_up)
#include "tst_shell_catch_up.moc"
