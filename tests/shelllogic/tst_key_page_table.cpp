#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_menu.h"
#include "link/keyboard_times.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "platform/message_box.h"
#include "storage/breadcrumbs.h"
#include "storage/readini.h"
#include "tests/shelllogic/profile_agreement.h"
#include "tests/support/keyboard_emulator.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace profile_agreement;

// The key page shows, and APPLY stores, only the table of the profile the
// window shows, also when the keyboard did not take the read of its slot
// array (or, at start-up, the connect handshake's queries), and it gets that
// table also when the window switches again while a read waits.
class tst_key_page_table : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void apply_stores_the_window_profile_table_data();
    void apply_stores_the_window_profile_table();
    void page_gets_the_shown_profile_slot_array_data();
    void page_gets_the_shown_profile_slot_array();
    void lost_slot_array_answer_data();
    void lost_slot_array_answer();

private:
    void start_window();
    template <typename T> T* page() const { return window_->findChild<T*>(); }

    std::unique_ptr<NIMBProRGB> window_;
};

void tst_key_page_table::init()
{
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void tst_key_page_table::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

void tst_key_page_table::start_window()
{
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
}

void tst_key_page_table::apply_stores_the_window_profile_table_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("start-up, the keyboard stalled from the start") << "stalled start";
    QTest::newRow("start-up, the keyboard stalls after the handshake") << "stall after handshake";
    QTest::newRow("tab click, the keyboard takes the switch and stalls") << "switch";
}

// PROFILE 1 has A and D disabled and E on a key function (a macro slot);
// for the switch, the window is on PROFILE 3 (A and D key functions, C
// disabled) and PROFILE 5 has G and H disabled. The keyboard stops taking
// output as the program starts, right after the handshake, or right after
// a tab click's switch to PROFILE 5. Meanwhile the page shows the window
// profile's folder, and offers no APPLY. Once the keyboard takes output
// again the page gets its slot array: B -> Disable lands in the window
// profile's file beside what it held, and the page, the files and the
// keyboard agree, also after a restart on the same keyboard. A keyboard
// stalled from the start gets the greeting and the queries once, however
// long it stalled.
void tst_key_page_table::apply_stores_the_window_profile_table()
{
    QFETCH(QString, how);

    QStringList notices;
    answer_yes_noting_notices(notices);
    start_window();
    // The first slot array has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    const bool switching = how == QLatin1String("switch");
    QString folder = QStringLiteral("PROFILE 1");
    QVector<int> disabled{ 0x04, 0x07 };   // in the window profile's folder before the APPLY
    QVector<int> elsewhere;                // keys of the other profile, in no state of this one
    if (switching) {
        constexpr int key_function = key_assign_table::kind_key_function;
        constexpr int disable = key_assign_table::kind_disable;
        put_profile(QStringLiteral("PROFILE 5"), 4, { { 0x0A, disable }, { 0x0B, disable } });
        put_profile(QStringLiteral("PROFILE 3"), 2, { { 0x04, key_function }, { 0x06, disable }, { 0x07, key_function } });
        const int reads = keyboard().count_commands(0x40, 0x61);
        page<main_menu>()->hot_key_change_profile_number(2);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > reads, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page_against_file(*page<home_view>(), QStringLiteral("PROFILE 3")).isEmpty()
                                     && page_ready(*page<home_view>()),
                                 10000);
        folder = QStringLiteral("PROFILE 5");
        disabled = { 0x0A, 0x0B };
        elsewhere = { 0x04, 0x06, 0x07 };
    } else {
        apply_and_wait(*page<home_view>(), 0x04, key_assign_table::kind_disable);
        apply_and_wait(*page<home_view>(), 0x07, key_assign_table::kind_disable);
        apply_and_wait(*page<home_view>(), 0x08, key_assign_table::kind_key_function);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    QCOMPARE(keyboard_against_files(), QString());

    const int timeouts = keyboard().timed_out_writes();
    const bool stalled_start = how == QLatin1String("stalled start");
    int greetings = 0;
    // The greeting and the queries of the connect handshake, and how often
    // the keyboard took each before the start.
    const QVector<QPair<quint8, quint8>> handshake{ { 0x41, 0x03 }, { 0x43, 0x00 }, { 0x12, 0x22 },
                                                    { 0x52, 0x92 }, { 0x52, 0x10 } };
    QVector<int> taken_before;
    for (const auto& command : handshake)
        taken_before << keyboard().count_commands(command.first, command.second);
    if (stalled_start) {
        window_.reset();
        // The keyboard stands on another profile (the user pressed Fn+3
        // while the program was away), and has not been greeted.
        keyboard().with_firmware([](KeyboardFirmware& firmware) {
            firmware.profile = 2;
            firmware.link_command = -1;
        });
        greetings = keyboard().count_commands(0x43, 0x00);
        keyboard().set_writes_stalled(true);
        start_window();
    } else if (how == QLatin1String("stall after handshake")) {
        window_.reset();
        keyboard().stall_after(QByteArray::fromHex("5210"), 1);
        start_window();
    } else {
        keyboard().stall_after(QByteArray::fromHex("5000"), 1);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    }
    // Several tries meanwhile, on the window's thread and off it.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= timeouts + 4, 20000);
    home_view* keys = page<home_view>();
    QCOMPARE(current_profile_name, folder);
    QVERIFY(!keys->apply_button()->isEnabled());
    QVERIFY(!keys->reset_button()->isEnabled());
    for (int usage : disabled)
        QCOMPARE(keys->assignments().kind[key_table::key_from_fw_code(keyboard_layout_code, usage)], QStringLiteral("7"));
    for (int usage : elsewhere)
        QCOMPARE(keys->assignments().kind[key_table::key_from_fw_code(keyboard_layout_code, usage)], QStringLiteral("0"));

    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 20000);
    QCOMPARE(current_profile_name, folder);
    if (stalled_start) {
        // The greeting the stalled keyboard did not take reaches it too.
        QTRY_COMPARE_WITH_TIMEOUT(keyboard().firmware().link_command, 0x03, 10000);
        QVERIFY2(keyboard().count_commands(0x43, 0x00) > greetings, "the greeting's 0x43 0x00 was not sent again");
        QCOMPARE(keyboard().firmware().profile, 0);
        // Once, however long the stall was: one copy waited.
        QStringList taken;
        for (int c = 0; c < handshake.size(); ++c)
            taken << QString::number(keyboard().count_commands(handshake[c].first, handshake[c].second)
                                     - taken_before[c]);
        QCOMPARE(taken.join(' '), QStringLiteral("1 1 1 1 1"));
    }
    QCOMPARE(page_against_file(*keys, folder), QString());
    apply_and_wait(*page<home_view>(), 0x05, key_assign_table::kind_disable);
    QCOMPARE(stored_kind(folder, 0x05), QStringLiteral("7"));
    for (int usage : disabled)
        QCOMPARE(stored_kind(folder, usage), QStringLiteral("7"));
    for (int usage : elsewhere)
        QCOMPARE(stored_kind(folder, usage), QStringLiteral("0"));
    if (!switching)
        QCOMPARE(stored_kind(folder, 0x08), QStringLiteral("4"));
    QCOMPARE(page_against_file(*keys, folder), QString());
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(notices, QStringList());

    window_.reset();
    start_window();
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 20000);
    QCOMPARE(page_against_file(*page<home_view>(), current_profile_name), QString());
    QCOMPARE(keyboard_against_files(), QString());
}

void tst_key_page_table::page_gets_the_shown_profile_slot_array_data()
{
    // What holds the stream as the switches come: "key function" (an APPLY
    // and its hold), "disable" (an APPLY without a hold), "" (nothing), or
    // "put-back" (the program starts with PROFILE 2 and 3 owed their
    // folders anew).
    QTest::addColumn<QString>("first");
    // The switches: "tab n" clicks the tab of PROFILE n, "fn n" is Fn + the
    // key selecting it.
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("slot");   // the hardware profile the window ends on
    // The last switch comes while the read a switch or the start-up asked
    // for has not been sent yet.
    QTest::addColumn<bool>("read_waits");
    QTest::newRow("APPLY B -> Key Function, tabs 2 and 3 in its hold")
        << "key function" << QStringList{ "tab 2", "tab 3" } << 2 << true;
    QTest::newRow("APPLY B -> Key Function, tabs 2 and 1 in its hold")
        << "key function" << QStringList{ "tab 2", "tab 1" } << 0 << true;
    QTest::newRow("APPLY B -> Key Function, Fn + 2 and Fn + 3 in its hold")
        << "key function" << QStringList{ "fn 2", "fn 3" } << 2 << true;
    QTest::newRow("start owing put-backs, Fn + 2 during them") << "put-back" << QStringList{ "fn 2" } << 1 << true;
    QTest::newRow("start owing put-backs, tab 2 during them") << "put-back" << QStringList{ "tab 2" } << 1 << true;
    QTest::newRow("control: APPLY B -> Disable, tabs 2 and 3")
        << "disable" << QStringList{ "tab 2", "tab 3" } << 2 << false;
    QTest::newRow("control: tabs 2 and 3") << "" << QStringList{ "tab 2", "tab 3" } << 2 << false;
}

// PROFILE 1 has A on a key function and C disabled, PROFILE 2 G on a key
// function, H on a media key and J disabled, PROFILE 3 K on a key function
// and L on a media key, in the files and on the keyboard alike. On a
// keyboard that takes everything, profile switches come while the slot
// array asked for before them has not been sent: the key page ends on the
// table of the profile the window shows, equal to its folder's file, slot
// kinds included, and offers APPLY; the keyboard and the files agree.
void tst_key_page_table::page_gets_the_shown_profile_slot_array()
{
    QFETCH(QString, first);
    QFETCH(QStringList, switches);
    QFETCH(int, slot);
    QFETCH(bool, read_waits);

    QStringList notices;
    answer_yes_noting_notices(notices);
    start_window();
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    apply_and_wait(*page<home_view>(), 0x04, key_assign_table::kind_key_function);
    apply_and_wait(*page<home_view>(), 0x06, key_assign_table::kind_disable);
    constexpr int key_function = key_assign_table::kind_key_function;
    constexpr int media = key_assign_table::kind_media;
    constexpr int disable = key_assign_table::kind_disable;
    put_profile(QStringLiteral("PROFILE 2"), 1, { { 0x0A, key_function }, { 0x0B, media }, { 0x0D, disable } });
    put_profile(QStringLiteral("PROFILE 3"), 2, { { 0x0E, key_function }, { 0x0F, media } });
    QCOMPARE(keyboard_against_files(), QString());

    // The slot-array reads the keyboard had been sent before the first
    // switch's (or the start-up's) read was asked.
    int reads = keyboard().count_commands(0x40, 0x61);
    if (first == QLatin1String("put-back")) {
        window_.reset();
        QVERIFY(readini::write_log_int(QLatin1String(breadcrumb::put_back_key), QStringLiteral("2 3")));
        keyboard().clear_out_reports();
        reads = 0;
        start_window();
        // The put-back is under way: the first profile owed has been cleared.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x50, 0x10) > 0, 10000);
    }
    home_view* keys = page<home_view>();
    // What each switch found as its tab was chosen: the slot-array reads
    // the keyboard had been sent, and whether the page was sending.
    QVector<QPair<int, bool>> seen;
    for (int n = 1; n <= 6; ++n)
        connect(button_with_text(page<main_menu>(), QStringLiteral("PROFILE %1").arg(n)), &QPushButton::toggled, this,
                [&seen, keys](bool checked) {
                    if (checked)
                        seen.append({ keyboard().count_commands(0x40, 0x61), keys->sending() });
                });
    if (first == QLatin1String("key function"))
        apply_to_key(*keys, 0x05, key_function);
    else if (first == QLatin1String("disable"))
        apply_to_key(*keys, 0x05, disable);
    // Fn + Insert, Home, Page Up select PROFILE 1, 2, 3.
    const QByteArray fn_keys = QByteArray::fromHex("383940");
    for (const QString& step : switches) {
        const int n = step.section(' ', 1).toInt();
        if (step.startsWith(QLatin1String("fn")))
            keyboard().inject_report(KeyboardEmulator::key_report({ { 0x5F, 0xC0 }, { quint8(fn_keys[n - 1]), 0xC0 } }));
        else
            button_with_text(page<main_menu>(), QStringLiteral("PROFILE %1").arg(n))->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), switches.size(), 10000);
    if (read_waits) {
        QVERIFY2(seen.last().second && seen.last().first == reads,
                 qPrintable(QStringLiteral("the last switch did not come while the slot-array read asked "
                                           "before it waited (reads sent %1, then %2; sending: %3)")
                                .arg(reads)
                                .arg(seen.last().first)
                                .arg(seen.last().second)));
    }

    const QString folder = QStringLiteral("PROFILE %1").arg(slot + 1);
    QTRY_VERIFY2_WITH_TIMEOUT(page_ready(*keys) && page_against_file(*keys, folder).isEmpty(),
                              qPrintable(QStringLiteral("the page is not ready on %1: %2, APPLY %3, sending %4")
                                             .arg(folder, page_against_file(*keys, folder))
                                             .arg(keys->apply_button()->isEnabled() ? "offered" : "not offered")
                                             .arg(keys->sending())),
                              10000);
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(keyboard().firmware().profile, slot);
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(readini::read_log_text(QLatin1String(breadcrumb::put_back_key)), QString());
    QCOMPARE(notices, QStringList());
}

void tst_key_page_table::lost_slot_array_answer_data()
{
    QTest::addColumn<QString>("when");   // the read whose answer is lost
    QTest::addColumn<int>("lost");       // answers lost; -1: the keyboard never answers
    QTest::newRow("at start-up") << "start" << 1;
    QTest::newRow("after a tab click") << "tab" << 1;
    QTest::newRow("after a tab click, two in a row") << "tab" << 2;
    QTest::newRow("after a tab click, never answered") << "tab" << -1;
}

// PROFILE 1 has A disabled and E on a key function, PROFILE 3 C disabled
// and D on a key function, in the files and on the keyboard alike. The
// keyboard's answer to a slot-array read is lost: the read is asked again
// after a while, and the page becomes ready on the window's profile (APPLY
// offered, the table its file's), with no replug. A keyboard that never
// answers is asked a few times, then no more, until the next change.
void tst_key_page_table::lost_slot_array_answer()
{
    QFETCH(QString, when);
    QFETCH(int, lost);

    keyboard_times times;
    times.slot_array_answer = std::chrono::milliseconds(300);
    keyboard_times::set_for_tests(times);
    const auto real_times = qScopeGuard([] { keyboard_times::set_for_tests({}); });
    QStringList notices;
    answer_yes_noting_notices(notices);
    start_window();
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    constexpr int key_function = key_assign_table::kind_key_function;
    constexpr int disable = key_assign_table::kind_disable;
    put_profile(QStringLiteral("PROFILE 1"), 0, { { 0x04, disable }, { 0x08, key_function } });
    put_profile(QStringLiteral("PROFILE 3"), 2, { { 0x06, disable }, { 0x07, key_function } });
    QString folder = QStringLiteral("PROFILE 1");
    if (when == QLatin1String("start")) {
        window_.reset();
        keyboard().lose_answers(QByteArray::fromHex("4061"), lost);
        start_window();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
        keyboard().lose_answers(QByteArray::fromHex("4061"), lost);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->click();
        folder = QStringLiteral("PROFILE 3");
    }
    home_view* keys = page<home_view>();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().lost_answers() >= std::max(lost, 1), 10000);
    if (lost < 0) {
        // Asked again a few times, then left until the next change.
        const auto reads = [] { return keyboard().count_commands(0x40, 0x61); };
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().lost_answers() > 3, 10000);
        bool stopped = false;
        for (int tries = 0; tries < 20 && !stopped; ++tries) {
            const int before = reads();
            QTest::qWait(int(3 * times.slot_array_answer.count()));
            stopped = reads() == before && !keys->sending();
        }
        QVERIFY2(stopped, "the keyboard that never answers is still asked");
        QVERIFY(!keys->apply_button()->isEnabled());
        keyboard().lose_answers({}, 0);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 1"))->click();
        folder = QStringLiteral("PROFILE 1");
    }
    QTRY_VERIFY2_WITH_TIMEOUT(page_ready(*keys) && page_against_file(*keys, folder).isEmpty(),
                              qPrintable(QStringLiteral("the page is not ready on %1: %2, APPLY %3")
                                             .arg(folder, page_against_file(*keys, folder))
                                             .arg(keys->apply_button()->isEnabled() ? "offered" : "not offered")),
                              10000);
    QCOMPARE(current_profile_name, folder);
    apply_and_wait(*keys, 0x05, disable);
    QCOMPARE(stored_kind(folder, 0x05), QStringLiteral("7"));
    QCOMPARE(page_against_file(*keys, folder), QString());
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(notices, QStringList());
}

QTEST_MAIN(tst_key_page_table)
#include "tst_key_page_table.moc"
