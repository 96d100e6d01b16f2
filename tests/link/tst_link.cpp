/*
 * Runs sand_cmd against the emulated keyboard and checks both directions of the traffic. Commands
 * written by the link are read back from the emulator's list of output reports; injected input
 * reports pass through the link's reader and come out as signals, which relay_log turns into text.
 * Those signals need the event loop, so the tests wait for them with QTRY macros, whereas the
 * result of an open attempt is checked as soon as init_lib_usb returns. The emulator is one shared
 * instance: init() resets it before a test, and cleanup() fails the test if it recorded misuse.
 */
#include "link/USB_drive.h"
#include "link/keyboard_command.h"
#include "link/sand_cmd.h"
#include "link/usb_drive_read.h"
#include "tests/link/link_fixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Lets the enum travel in a QVariant, which a test data column of this type needs. It has to stand
// at global scope, ahead of the first use.
Q_DECLARE_METATYPE(open_refusal)

// The link on the emulated keyboard: opening, the handshake, the relay of
// every report, re-plugging, removal and shutdown.
class tst_link : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyboard_absent();
    void handshake_after_open();
    void firmware_update_mode_data();
    void firmware_update_mode();
    void claim_refused_data();
    void claim_refused();
    void refused_keyboard_is_told_apart_data();
    void refused_keyboard_is_told_apart();
    void unreadable_descriptor_is_skipped();
    void reports_reach_the_relay_in_order();
    void short_report_does_not_replay_older_bytes();
    void bytes_delivered_with_an_error_are_processed_data();
    void bytes_delivered_with_an_error_are_processed();
    void reopen_keeps_one_reader_data();
    void reopen_keeps_one_reader();
    void reader_sleeps_while_keyboard_is_away();
    void writes_after_removal_dropped_until_reopen();
    void stalled_write_returns();
    void caller_may_reuse_its_buffer();
    void goodbye_is_written_until_taken_data();
    void goodbye_is_written_until_taken();
    void lost_output_is_caught_up_once_taken_again();
    void stalled_keyboard_is_tried_off_the_calling_thread();
    void destroying_the_link_joins_the_reader_data();
    void destroying_the_link_joins_the_reader();

private:
    // The reader is a QObject child of the link, so it is found without an accessor and is deleted
    // together with the link. Callers use the result without a null check, which relies on the
    // reader existing even before the keyboard has been opened.
    static usb_drive_read* reader_of(sand_cmd& link) { return link.findChild<usb_drive_read*>(); }

    // Qt Test runs all test functions and data rows on one test object, so both members outlive a
    // single test; whatever a test changes in the emulator stays until the next reset.
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    link_fixture fixture;
};

namespace {

// Pads with zeros to the full command length: "12 22" becomes these two bytes followed by zeros
// only. The padding matters because sand_data receives a bare pointer without a length, and
// because recorded commands are compared in full.
QByteArray command(const char* hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(keyboard_command_size - bytes.size(), '\0'));
    return bytes;
}

const QByteArray fw_query = command("12 22");

// Records what the relay emits, in order, as text.
class relay_log : public QObject
{
public:
    // The log is the context object of the connections, so the handlers run on its thread and end
    // with it. The key handler reads last_key_report_code when it runs, not a signal argument, so
    // two presses are logged correctly only if that variable is set anew before each signal.
    explicit relay_log(sand_cmd& link)
    {
        connect(&link, &sand_cmd::return_key_flag, this, [this] { events << QStringLiteral("key %1").arg(last_key_report_code); });
        connect(&link, &sand_cmd::return_usb_key_fn_type, this, [this](bool down) { events << QStringLiteral("fn %1").arg(down); });
        connect(&link, &sand_cmd::return_usb_fw_version, this, [this](int v) { events << QStringLiteral("version %1").arg(v); });
        connect(&link, &sand_cmd::return_usb_game_type, this, [this](int v) { events << QStringLiteral("game %1").arg(v); });
        connect(&link, &sand_cmd::return_usb_win_lock_type, this, [this](int v) { events << QStringLiteral("win lock %1").arg(v); });
        connect(&link, &sand_cmd::sand_cmd_return_macro_array, this, [this](QByteArray report) {
            // Bytes 4 and 5 are enough to tell the arrays apart: 40 61 00 00 04 05 ff logs "macro
            // 0405". The full report is kept separately for an exact comparison.
            events << QStringLiteral("macro %1").arg(QString::fromLatin1(report.mid(4, 2).toHex()));
            arrays << report;
        });
    }
    QStringList events;
    QVector<QByteArray> arrays;
};

} // namespace

void tst_link::init()
{
    keyboard.reset();
}

void tst_link::cleanup()
{
    // Checked after each test, so wrong use of the emulated library fails a test even when its own
    // comparisons passed.
    QVERIFY2(keyboard.misuse().isEmpty(), qPrintable(keyboard.misuse().join("; ")));
}

void tst_link::keyboard_absent()
{
    keyboard.unplug();
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);
    QSignalSpy update_mode(&link, &sand_cmd::return_usb_drive_fw_is_death);

    link.init_lib_usb();

    // No waiting here: the signal is emitted before init_lib_usb returns, and exactly once per
    // attempt.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(update_mode.count(), 0);
    QVERIFY(keyboard.out_reports().isEmpty());
    QVERIFY(!reader_of(link)->isRunning());
    QCOMPARE(link_fixture::breadcrumb("log_init_lib_usb"), QStringLiteral("log_init_lib_usb_not_found"));
}

void tst_link::handshake_after_open()
{
    auto link = std::make_unique<sand_cmd>();
    QSignalSpy connected(link.get(), &sand_cmd::return_usb_drive_connect);
    relay_log log(*link);
    bool claimed_before_handshake = false;
    bool reader_running_at_handshake = false;
    // The handler runs inside init_lib_usb, at the moment of the signal. It samples the state
    // before calling test_data, which writes the handshake; afterwards the output list would no
    // longer be empty and the order could not be proved.
    connect(link.get(), &sand_cmd::return_usb_drive_connect, this, [&](bool ok) {
        claimed_before_handshake = keyboard.claimed_interface() == 1 && keyboard.out_reports().isEmpty();
        reader_running_at_handshake = reader_of(*link)->isRunning();
        if (ok)
            link->test_data();
    });
    // Set before opening, so that the answers to the handshake's queries carry values that can be
    // told from defaults.
    keyboard.with_firmware([](KeyboardFirmware& firmware) {
        firmware.firmware_version = 31;
        firmware.game_mode = 1;
    });

    link->init_lib_usb();

    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);
    QVERIFY(claimed_before_handshake);
    QVERIFY(keyboard.kernel_driver_detached());
    QVERIFY(reader_running_at_handshake);

    // The order is part of the check. The last three commands are queries, and their answers are
    // the three events awaited below: version, game mode and Windows-key lock.
    const QVector<QByteArray> expected = { command("41 03"), command("43 00 00 00 01"), command("51"), command("50"),
                                           fw_query, command("52 92"), command("52 10") };
    const auto written = keyboard.out_reports();
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < written.size(); ++i) {
        QCOMPARE(written[i].endpoint, quint8(0x04));
        QCOMPARE(written[i].data, expected[i]);
        // The handshake must be written by the thread that opened the link, not by the reader.
        QVERIFY(written[i].thread == std::this_thread::get_id());
    }

    QTRY_COMPARE(log.events, (QStringList{ "version 31", "game 1", "win lock 0" }));
    QCOMPARE(link_fixture::breadcrumb("log_init_lib_usb"), QStringLiteral("log_init_lib_usb_ok_found"));
    QCOMPARE(link_fixture::breadcrumb("libusb_claim_interface"), QStringLiteral("libusb_claim_interface_okok"));
}

void tst_link::firmware_update_mode_data()
{
    QTest::addColumn<QString>("bus");
    QTest::newRow("only in update mode") << "update";
    QTest::newRow("update mode listed before the keyboard") << "update, normal";
    QTest::newRow("update mode listed after the keyboard") << "normal, update";
}

void tst_link::firmware_update_mode()
{
    QFETCH(QString, bus);
    keyboard.unplug();
    // The devices are added in the order named, so "update, normal" puts the update-mode device in
    // front of the keyboard. Update mode has to win in either order, without a connect signal and
    // without a handle left open.
    for (const QString& device : bus.split(", ")) {
        if (device == "normal")
            keyboard.plug();
        else
            keyboard.add_device(0x7C3E, 0x3012);
    }
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);
    QSignalSpy update_mode(&link, &sand_cmd::return_usb_drive_fw_is_death);

    link.init_lib_usb();

    QCOMPARE(update_mode.count(), 1);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(keyboard.open_handles(), 0);
    QVERIFY(keyboard.out_reports().isEmpty());
}

void tst_link::claim_refused_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("breadcrumb");
    QTest::newRow("busy") << int(LIBUSB_ERROR_BUSY) << "libusb_claim_interface_xxxxLIBUSB_ERROR_BUSY";
    QTest::newRow("access") << int(LIBUSB_ERROR_ACCESS) << "libusb_claim_interface_xxxxLIBUSB_ERROR_ACCESS";
}

void tst_link::claim_refused()
{
    QFETCH(int, error);
    QFETCH(QString, breadcrumb);
    // The keyboard can still be opened; only claiming its interface fails. The link must therefore
    // close the handle it already holds, which the open_handles check below verifies.
    keyboard.set_claim_error(error);
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);

    link.init_lib_usb();

    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(link_fixture::breadcrumb("libusb_claim_interface_x"), breadcrumb);
    QCOMPARE(keyboard.open_handles(), 0);
    QVERIFY(!reader_of(link)->isRunning());
}

void tst_link::refused_keyboard_is_told_apart_data()
{
    // The two error columns say at which step the attempt fails, with 0 for no error. Access and
    // busy errors map to their own refusal at either step; an absent keyboard, an i/o error or a
    // vanished device leaves none, because no other program or missing right is to blame.
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<int>("open_error");
    QTest::addColumn<int>("claim_error");
    QTest::addColumn<open_refusal>("refused");
    const open_refusal none = open_refusal::none;
    const open_refusal no_access = open_refusal::no_access;
    const open_refusal busy = open_refusal::busy;
    QTest::newRow("absent") << false << 0 << 0 << none;
    QTest::newRow("open: no access") << true << int(LIBUSB_ERROR_ACCESS) << 0 << no_access;
    QTest::newRow("open: busy") << true << int(LIBUSB_ERROR_BUSY) << 0 << busy;
    QTest::newRow("open: i/o error") << true << int(LIBUSB_ERROR_IO) << 0 << none;
    QTest::newRow("claim: held by another program") << true << 0 << int(LIBUSB_ERROR_BUSY) << busy;
    QTest::newRow("claim: no access") << true << 0 << int(LIBUSB_ERROR_ACCESS) << no_access;
    QTest::newRow("claim: gone meanwhile") << true << 0 << int(LIBUSB_ERROR_NO_DEVICE) << none;
}

void tst_link::refused_keyboard_is_told_apart()
{
    QFETCH(bool, plugged);
    QFETCH(int, open_error);
    QFETCH(int, claim_error);
    QFETCH(open_refusal, refused);
    if (!plugged)
        keyboard.unplug();
    keyboard.set_open_error(open_error);
    keyboard.set_claim_error(claim_error);
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);

    link.init_lib_usb();
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(link.keyboard_open_refused(), refused);

    // Removal forgets the refusal: the next prompt is the plain one.
    link.stop_usb_timer();
    QCOMPARE(link.keyboard_open_refused(), open_refusal::none);

    // Once access is granted, the next attempt opens it and forgets the refusal.
    link.init_lib_usb();
    // The errors are still set, so the second attempt must record the refusal again; otherwise the
    // final check for none would prove nothing.
    QCOMPARE(link.keyboard_open_refused(), refused);
    keyboard.set_open_error(0);
    keyboard.set_claim_error(0);
    // The "absent" row needs this: clearing the errors alone would not bring its keyboard back.
    keyboard.plug();
    link.init_lib_usb();
    // The spy still holds the failed attempts, so only the last entry tells how this one ended.
    QCOMPARE(connected.last().at(0).toBool(), true);
    QCOMPARE(link.keyboard_open_refused(), open_refusal::none);
}

void tst_link::unreadable_descriptor_is_skipped()
{
    keyboard.unplug();
    keyboard.add_device(0x1D6B, 0x0002);
    // The third argument makes this device's descriptor unreadable. It is added before the
    // keyboard, so a search that gave up at the first failure would never reach the keyboard.
    keyboard.add_device(0x1234, 0x5678, true);
    keyboard.plug();
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);

    link.init_lib_usb();

    // Shows that the failing descriptor was really met; without this the test could pass without
    // touching that path.
    QCOMPARE(link_fixture::breadcrumb("libusb_get_device_descriptor_fail2"), QStringLiteral("libusb_get_device_descriptor 0"));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);
}

void tst_link::reports_reach_the_relay_in_order()
{
    auto link = link_fixture::open_link();
    relay_log log(*link);
    // The handshake's three answers arrive asynchronously. They are awaited and cleared first, or
    // they would mix with the events expected below.
    QTRY_COMPARE(log.events.size(), 3);   // the answers to the handshake
    log.events.clear();

    const QByteArray first_array = command("40 61 00 00 04 05 ff");
    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x5F, 0xC0 }, { 0x23, 0xC0 } }));
    keyboard.inject_report(first_array);
    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x5F, 0x80 } }));
    keyboard.inject_report(command("52 11 00 00 01"));
    keyboard.inject_report(command("40 61 00 00 06"));
    keyboard.inject_report(command("52 92 00 00 02"));
    keyboard.inject_report(command("52 10 00 00 01"));
    keyboard.inject_report(command("12 22 00 00 00 00 00 00 1c"));

    // Eight reports give nine events: the first holds two key entries and yields three events,
    // since 0x5F reports both key 117 and Fn, while 52 11 yields none. The last byte 0x1c is
    // version 28.
    const QStringList expected = { "key 117", "fn 1", "key 43", "macro 0405", "fn 0", "macro 0600",
                                   "game 2", "win lock 1", "version 28" };
    QTRY_COMPARE(log.events, expected);
    QCOMPARE(log.arrays.first(), first_array);   // unchanged by the later report
}

void tst_link::short_report_does_not_replay_older_bytes()
{
    auto link = link_fixture::open_link();
    relay_log log(*link);
    QTRY_COMPARE(log.events.size(), 3);
    log.events.clear();

    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x23, 0xC0 }, { 0x24, 0xC0 }, { 0x25, 0xC0 } }));
    // Six bytes only. If the previous report's bytes still counted, its pairs 24 c0 and 25 c0
    // would follow and log keys 44 and 45 a second time.
    keyboard.inject_report(QByteArray::fromHex("43 01 00 00 26 c0"));
    // Too short to hold a version, which sits in byte 8. A leftover 0x25 there from the first
    // report would be logged as version 37.
    keyboard.inject_report(QByteArray::fromHex("12 22 00 00"));
    keyboard.inject_report(command("52 92 00 00 01"));   // marks the end

    QTRY_COMPARE(log.events, (QStringList{ "key 43", "key 44", "key 45", "key 46", "game 1" }));
}

void tst_link::bytes_delivered_with_an_error_are_processed_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(LIBUSB_ERROR_TIMEOUT);
    QTest::newRow("overflow") << int(LIBUSB_ERROR_OVERFLOW);
}

void tst_link::bytes_delivered_with_an_error_are_processed()
{
    QFETCH(int, error);
    auto link = link_fixture::open_link();
    relay_log log(*link);
    QTRY_COMPARE(log.events.size(), 3);
    log.events.clear();

    // The firmware version's answer arrives with the transfer's error.
    keyboard.inject_report(command("12 22 00 00 00 00 00 00 1d"), error);
    keyboard.inject_report(command("52 92 00 00 01"));   // marks the end

    QTRY_COMPARE(log.events, (QStringList{ "version 29", "game 1" }));
}

void tst_link::reopen_keeps_one_reader_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<bool>("removal_seen");
    QTest::newRow("re-plugged, removal seen") << true << true;
    QTest::newRow("re-plugged, removal not seen") << true << false;
    QTest::newRow("opened again while plugged in") << false << false;
}

void tst_link::reopen_keeps_one_reader()
{
    QFETCH(bool, unplug);
    QFETCH(bool, removal_seen);
    auto link = link_fixture::open_link();
    relay_log log(*link);
    QTRY_COMPARE(log.events.size(), 3);

    if (unplug) {
        keyboard.unplug();
        // Waits until a read has failed on the old handle; re-plugging sooner could leave the
        // reader unaware that the keyboard was ever gone.
        QTRY_VERIFY(keyboard.failed_in_reads() > 0);
        if (removal_seen)
            link->stop_usb_timer();
        keyboard.plug();
    }
    QSignalSpy connected(link.get(), &sand_cmd::return_usb_drive_connect);
    link->init_lib_usb();
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);

    // Answers to a handshake may still arrive after this, so the check below looks for key 43
    // among the events instead of comparing the whole list.
    log.events.clear();
    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x23, 0xC0 } }));
    QTRY_VERIFY(log.events.contains("key 43"));
    // Counts the distinct threads that have read from the keyboard since the reset: opening again
    // must reuse the reader, not start a second one beside it.
    QCOMPARE(keyboard.reader_threads().size(), size_t(1));
    QTRY_COMPARE(keyboard.open_handles(), 1);   // the old handle is released
}

void tst_link::reader_sleeps_while_keyboard_is_away()
{
    auto link = link_fixture::open_link();
    keyboard.unplug();
    QTRY_VERIFY(keyboard.failed_in_reads() > 0);
    // The count is taken after the first failure, so any further failed read during the pause
    // below shows as a difference.
    const int failed = keyboard.failed_in_reads();

    // Nothing to wait for: a reader that spins would fail read after read
    // during this time.
    QTest::qWait(300);
    QCOMPARE(keyboard.failed_in_reads(), failed);
    // Rules out the trivial way to pass: the reader must be asleep, not finished, so that it can
    // go on when the keyboard returns.
    QVERIFY(reader_of(*link)->isRunning());

    link->stop_usb_timer();   // the removal reaches the link: the dead handle is closed
    QTRY_COMPARE(keyboard.open_handles(), 0);
}

void tst_link::writes_after_removal_dropped_until_reopen()
{
    auto link = link_fixture::open_link();
    const auto data = reinterpret_cast<const unsigned char*>(fw_query.constData());
    keyboard.unplug();
    link->sand_data(data);      // fails: the keyboard is gone
    keyboard.plug();
    keyboard.clear_out_reports();
    link->sand_data(data);      // dropped: nobody re-opened it
    // The keyboard is back on the bus and could take the command, so an empty list shows that the
    // link itself held it back. Only init_lib_usb ends this state.
    QVERIFY(keyboard.out_reports().isEmpty());

    link->init_lib_usb();
    // Discards whatever re-opening wrote, leaving the query as the only command to compare.
    keyboard.clear_out_reports();
    link->sand_data(data);
    QCOMPARE(keyboard.commands(), QVector<QByteArray>{ fw_query });
}

void tst_link::stalled_write_returns()
{
    auto link = link_fixture::open_link();
    keyboard.clear_out_reports();
    keyboard.set_writes_stalled(true);
    const QByteArray lost = command("c0 f0");
    link->sand_data(reinterpret_cast<const unsigned char*>(lost.constData()));   // returns after its time-out
    link->sand_data(reinterpret_cast<const unsigned char*>(lost.constData()));   // dropped without waiting
    // Two writes but one time-out: the second returned without reaching the keyboard. Otherwise
    // each command sent to a stalled keyboard would block the caller for a full time-out.
    QCOMPARE(keyboard.timed_out_writes(), 1);
    QVERIFY(keyboard.out_reports().isEmpty());

    // After a pause the link tries again, and the keyboard takes output again.
    keyboard.set_writes_stalled(false);
    // Sends only while nothing has been taken. QTRY_VERIFY evaluates its expression repeatedly,
    // even once more after success, so without this guard a second query could be written and the
    // comparison for exactly one would fail.
    const auto send_until_taken = [&] {
        if (keyboard.out_reports().isEmpty())
            link->sand_data(reinterpret_cast<const unsigned char*>(fw_query.constData()));
        return !keyboard.out_reports().isEmpty();
    };
    QTRY_VERIFY(send_until_taken());
    QCOMPARE(keyboard.commands(), QVector<QByteArray>{ fw_query });
}

void tst_link::caller_may_reuse_its_buffer()
{
    auto link = link_fixture::open_link();
    keyboard.clear_out_reports();
    keyboard_command buffer = make_keyboard_command(0xC0, 0x00);
    buffer[4] = 0x11;
    link->sand_data(buffer.data());
    // Changed right after sand_data returns: the keyboard must still have got 0x11, so the link
    // may not keep using the caller's memory.
    buffer[4] = 0x22;
    QCOMPARE(keyboard.commands(), QVector<QByteArray>{ command("c0 00 00 00 11") });
}

void tst_link::goodbye_is_written_until_taken_data()
{
    // One number covers three cases: negative lifts the stall before the goodbye, positive lifts
    // it from a second thread after that many milliseconds, and 0 leaves it in place. 1500 lies
    // well inside the 3000 ms the goodbye is given.
    QTest::addColumn<int>("unstall_after_ms");   // -1: before the goodbye; 0: never
    QTest::addColumn<bool>("taken");
    QTest::newRow("taken again right after a timed-out write") << -1 << true;
    QTest::newRow("taken again while the goodbye waits") << 1500 << true;
    QTest::newRow("never taken again") << 0 << false;
}

// A write has just timed out, so the link drops writes for a while. The
// goodbye does not wait for that: the keyboard gets it as soon as it takes
// output within the time given, and only then does the goodbye end; a
// keyboard that never does ends it when the time is up.
void tst_link::goodbye_is_written_until_taken()
{
    QFETCH(int, unstall_after_ms);
    QFETCH(bool, taken);

    auto link = link_fixture::open_link();
    keyboard.set_writes_stalled(true);
    const QByteArray lost = command("c0 f0");
    // This write times out and starts the pause in which ordinary writes are dropped, the state in
    // which the goodbye has to get through.
    link->sand_data(reinterpret_cast<const unsigned char*>(lost.constData()));
    QCOMPARE(keyboard.timed_out_writes(), 1);
    keyboard.clear_out_reports();
    if (unstall_after_ms < 0)
        keyboard.set_writes_stalled(false);
    // The keyboard does not wait for the program's event loop, which a write
    // waiting for it holds.
    std::thread keyboard_side;
    if (unstall_after_ms > 0)
        keyboard_side = std::thread([this, unstall_after_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(unstall_after_ms));
            keyboard.set_writes_stalled(false);
        });

    QSignalSpy done(link.get(), &sand_cmd::return_usb_goodbye_done);
    const std::chrono::milliseconds within(3000);
    link->say_goodbye(within);
    // The signal may come during say_goodbye or later through the event loop. The count is looked
    // at first, because wait() only notices signals emitted after it starts; the extra 2000 ms
    // leave room beyond the goodbye's own limit.
    QVERIFY(done.count() == 1 || done.wait(int(within.count()) + 2000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), taken);
    // A std::thread that is still joinable when destroyed ends the program, so it is joined here;
    // the rows without a second thread skip this.
    if (keyboard_side.joinable())
        keyboard_side.join();
    QCOMPARE(keyboard.commands(), taken ? QVector<QByteArray>{ command("41 00") } : QVector<QByteArray>{});
    keyboard.set_writes_stalled(false);
}

// While the keyboard takes no output, the link asks now and then for what it
// should hold to be sent again; once a write is taken again it asks once
// more, and then no more.
void tst_link::lost_output_is_caught_up_once_taken_again()
{
    auto link = link_fixture::open_link();
    // 52 10 is the handshake's last command. Once it is written, the handshake can add nothing to
    // the commands counted later.
    QTRY_VERIFY(keyboard.count_commands(0x52, 0x10) > 0);
    const QByteArray frame = command("c0 00 00 00 0a c8 1e");
    QSignalSpy asks(link.get(), &sand_cmd::return_usb_output_catch_up);
    // Plays the part of the program: each ask is answered by sending the current frame again. The
    // link is the context object, so the handler runs on the link's thread.
    connect(link.get(), &sand_cmd::return_usb_output_catch_up, link.get(), [&link, &frame] {
        link->sand_data(reinterpret_cast<const unsigned char*>(frame.constData()));
    });
    keyboard.set_writes_stalled(true);
    link->sand_data(reinterpret_cast<const unsigned char*>(frame.constData()));
    QVERIFY(asks.wait(3000));
    // Cleared while the stall is still on, so no frame taken afterwards can be lost from the
    // count.
    keyboard.clear_out_reports();
    keyboard.set_writes_stalled(false);
    // The first frame is the try that gets through, the second answers the one further ask that
    // follows it.
    QTRY_COMPARE_WITH_TIMEOUT(keyboard.commands().size(), 2, 3000);
    QCOMPARE(keyboard.commands(), (QVector<QByteArray>{ frame, frame }));
    // Here a time-out is the success: 2500 ms without an ask show that the catch-up has ended.
    QVERIFY(!asks.wait(2500));
    QCOMPARE(keyboard.commands().size(), 2);
}

// Once a write has timed out, the thread that writes waits no more: the
// asks of the catch-up are tried on a thread of their own, one at a time,
// each waiting for the keyboard. One is waiting when the keyboard takes
// output again, so it is taken at once and the catch-up asks once more
// right after it, not at its next tick.
void tst_link::stalled_keyboard_is_tried_off_the_calling_thread()
{
    auto link = link_fixture::open_link();
    QTRY_VERIFY(keyboard.count_commands(0x52, 0x10) > 0);
    const QByteArray frame = command("c0 00 00 00 0a c8 1e");
    QSignalSpy asks(link.get(), &sand_cmd::return_usb_output_catch_up);
    connect(link.get(), &sand_cmd::return_usb_output_catch_up, link.get(), [&link, &frame] {
        link->sand_data(reinterpret_cast<const unsigned char*>(frame.constData()));
    });
    const std::thread::id caller = std::this_thread::get_id();
    keyboard.set_writes_stalled(true);
    link->sand_data(reinterpret_cast<const unsigned char*>(frame.constData()));
    // The first write is the only one allowed to block this thread; the same count is checked
    // again after more time-outs have happened elsewhere.
    QCOMPARE(keyboard.timed_out_writes_on(caller), 1);

    // Three time-outs are the caller's own and at least two tries on the other thread, which shows
    // that trying goes on while the keyboard stays stalled.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard.timed_out_writes() >= 3, 10000);
    QVERIFY(asks.wait(3000));
    QCOMPARE(keyboard.timed_out_writes_on(caller), 1);
    keyboard.clear_out_reports();
    // Read before the stall is lifted, so that the one closing ask can be counted exactly.
    const int asked = asks.count();
    keyboard.set_writes_stalled(false);
    QTRY_COMPARE_WITH_TIMEOUT(keyboard.commands().size(), 2, 5000);
    QCOMPARE(keyboard.commands(), (QVector<QByteArray>{ frame, frame }));
    QCOMPARE(asks.count(), asked + 1);
    // The waiting try is taken on its own thread. The frame sent for the closing ask comes from
    // the calling thread again, because writing there no longer has to wait.
    QVERIFY(keyboard.out_reports().first().thread != caller);
    QCOMPARE(keyboard.out_reports().last().thread, caller);
}

void tst_link::destroying_the_link_joins_the_reader_data()
{
    QTest::addColumn<bool>("keyboard_away");
    QTest::newRow("reading") << false;
    QTest::newRow("waiting for the keyboard") << true;
}

void tst_link::destroying_the_link_joins_the_reader()
{
    QFETCH(bool, keyboard_away);
    auto link = link_fixture::open_link();
    // A QPointer turns null when its object is deleted, so it can be examined after the link is
    // gone, where a plain pointer would dangle.
    QPointer<usb_drive_read> reader = reader_of(*link);
    // finished comes on the reader's own thread: counted atomically there.
    std::atomic<int> finished{ 0 };
    // Connected without a context object, so the handler is called directly on the thread that
    // emits the signal and needs no event loop, which does not run during the reset below.
    connect(reader.data(), &QThread::finished, [&finished] { ++finished; });
    if (keyboard_away) {
        keyboard.unplug();
        QTRY_VERIFY(keyboard.failed_in_reads() > 0);
    }

    link.reset();

    QVERIFY(reader.isNull());
    // Read without waiting: a count of 1 here means that the reader had finished before the link's
    // destructor returned. This holds both for a pending read and for a reader asleep without a
    // keyboard.
    QCOMPARE(finished.load(), 1);
    QCOMPARE(keyboard.open_handles(), 0);
}

// Creates a QCoreApplication but no windows: the queued signals and the waits in these tests need
// an event loop.
QTEST_GUILESS_MAIN(tst_link)
#include "tst_link.moc"
