/*
 * Checks the emulated keyboard first inside the test process and then from outside, in a separate
 * program. The in-process tests either feed command reports straight to a KeyboardFirmware or make
 * libusb calls that reach the shared KeyboardEmulator, which the test also steers by plugging,
 * unplugging and injecting reports. Such an action only queues the end of an asynchronous transfer
 * or a hot-plug event; the callback runs when the test handles libusb events. The last two tests
 * start fake_usb_probe with the library preloaded, set it up through environment variables, and
 * judge it by its output, its log and its open descriptors.
 */
#include "tests/support/keyboard_emulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <utility>

// The emulated keyboard every later test relies on: its firmware state, its
// hot-plug events, its misuse alarms, and the preloadable build.
class tst_keyboard_emulator : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void lighting_is_shown_on_flush();
    void queries_answer_the_state_commands_set();
    void hotplug_events_follow_plugging();
    void interrupt_wakes_the_event_handler();
    void async_read_ends_in_event_handling_data();
    void async_read_ends_in_event_handling();
    void misuse_is_flagged_data();
    void misuse_is_flagged();
    void out_log_file_holds_one_hex_line_per_report_data();
    void out_log_file_holds_one_hex_line_per_report();
    void preloaded_into_a_program_data();
    void preloaded_into_a_program();
    void preloaded_keyboard_takes_reports_from_a_fifo_data();
    void preloaded_keyboard_takes_reports_from_a_fifo();

private:
    // One instance serves the whole process, so whatever a test plugs, logs or misuses stays until
    // init() resets it.
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
};

namespace {

// Turns hex text into a full report by filling the rest with zeros: "c0 f0" becomes two bytes
// followed by zeros up to report_size. Replies are compared as full reports too, so expected
// values go through here as well.
QByteArray command(const char* hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(KeyboardFirmware::report_size - bytes.size(), '\0'));
    return bytes;
}

// Plain pointers without ownership: each test closes the handle itself, since the moment of
// closing is part of what some tests check.
struct opened_keyboard
{
    libusb_context* context = nullptr;
    libusb_device_handle* handle = nullptr;
};

// Opens product 3013, the keyboard in normal mode; in firmware-update mode it appears as 3012 and
// would not be found.
opened_keyboard open_keyboard()
{
    opened_keyboard opened;
    libusb_init(&opened.context);
    opened.handle = libusb_open_device_with_vid_pid(opened.context, 0x7C3E, 0x3013);
    libusb_set_auto_detach_kernel_driver(opened.handle, 1);
    libusb_claim_interface(opened.handle, 1);
    return opened;
}

// Returns the libusb status and drops the report, for tests that only ask how a read ended.
int read_report(libusb_device_handle* handle, unsigned int timeout_ms)
{
    unsigned char report[64];
    int received = 0;
    return libusb_interrupt_transfer(handle, 0x83, report, sizeof report, &received, timeout_ms);
}

// Both this library and the probe are expected in the same folder as the test program.
QString preload_library()
{
    return QCoreApplication::applicationDirPath() + "/libz9_fake_usb.so";
}

QString probe_program()
{
    return QCoreApplication::applicationDirPath() + "/fake_usb_probe";
}

// The processes holding path open, each with the flags of its descriptor.
QMap<qint64, qint64> holders_of(const QString& path)
{
    // Keyed by process, so a process with several descriptors on the path counts once, with the
    // flags of the one read last.
    QMap<qint64, qint64> holders;
    // The links under /proc show resolved paths, so a symbolic link in the temporary folder's path
    // would otherwise prevent a match.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        bool process = false;
        pid.toLongLong(&process);
        // Skips entries of /proc that are not process numbers, such as "self".
        if (!process)
            continue;
        QDir descriptors("/proc/" + pid + "/fd");
        // A FIFO is neither a regular file nor a folder, so QDir lists a link to it only with the
        // System filter.
        for (const QString& fd : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            if (QFileInfo(descriptors.filePath(fd)).symLinkTarget() != target)
                continue;
            QFile info("/proc/" + pid + "/fdinfo/" + fd);
            // A process can end during the scan, so a descriptor that has vanished is passed over.
            if (!info.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : info.readAll().split('\n')) {
                // The kernel prints the flags in octal: "flags: 02000000" gives 524288.
                if (line.startsWith("flags:"))
                    holders.insert(pid.toLongLong(), line.mid(6).trimmed().toLongLong(nullptr, 8));
            }
        }
    }
    return holders;
}

} // namespace

void tst_keyboard_emulator::init()
{
    keyboard.reset();
}

void tst_keyboard_emulator::lighting_is_shown_on_flush()
{
    KeyboardFirmware firmware;
    // Sets one colour, 10, 20, 30, for the whole keyboard; LEDs 0 and 127 are checked for it
    // below.
    firmware.handle_command(command("c0 00 00 00 0a 14 1e"));
    // The third byte counts the entries, each an LED number and its colour: LED 5 becomes red, and
    // 0x80 is the LED 128 that must be ignored.
    firmware.handle_command(command("c0 01 02 00 05 ff 00 00 80 01 02 03"));   // LED 128 is no key
    // Nothing may be visible yet: colours are collected first and shown by the flush.
    QCOMPARE(firmware.shown[5], KeyboardFirmware::Rgb{});

    firmware.handle_command(command("c0 f0"));

    QCOMPARE(firmware.flush_count, 1);
    QCOMPARE(firmware.shown[5], (KeyboardFirmware::Rgb{ 0xFF, 0, 0 }));
    QCOMPARE(firmware.shown[0], (KeyboardFirmware::Rgb{ 10, 20, 30 }));
    QCOMPARE(firmware.shown[127], (KeyboardFirmware::Rgb{ 10, 20, 30 }));
}

void tst_keyboard_emulator::queries_answer_the_state_commands_set()
{
    KeyboardFirmware firmware;
    firmware.macro_slots = QByteArray::fromHex("04 05");
    // A command that sets state gives no reply. The value travels in the fifth byte, and the
    // queries below return it in the same place.
    QVERIFY(firmware.handle_command(command("51 91 00 00 01")).isEmpty());
    firmware.handle_command(command("51 10 00 00 01"));
    firmware.handle_command(command("51 00 00 00 03"));

    QCOMPARE(firmware.handle_command(command("52 92")), QVector<QByteArray>{ command("52 92 00 00 01") });
    QCOMPARE(firmware.handle_command(command("52 10")), QVector<QByteArray>{ command("52 10 00 00 01") });
    // The ninth byte is the firmware version, 0x1d for 29, which a new KeyboardFirmware reports by
    // default.
    QCOMPARE(firmware.handle_command(command("12 22")), QVector<QByteArray>{ command("12 22 00 00 00 00 00 00 1d") });
    QCOMPARE(firmware.handle_command(command("40 61")), QVector<QByteArray>{ command("40 61 00 00 04 05") });
    QCOMPARE(firmware.profile, 3);
}

void tst_keyboard_emulator::hotplug_events_follow_plugging()
{
    libusb_context* context = nullptr;
    QCOMPARE(libusb_init(&context), 0);
    QVERIFY(libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG));
    QStringList events;
    // libusb takes a plain function pointer, so the lambda captures nothing and reaches the list
    // through the user data. Returning 0 keeps the callback registered; any other value would
    // remove it after one event.
    const auto record = [](libusb_context*, libusb_device* device, libusb_hotplug_event event, void* log) -> int {
        libusb_device_descriptor descriptor;
        libusb_get_device_descriptor(device, &descriptor);
        static_cast<QStringList*>(log)->append(QStringLiteral("%1 %2")
            .arg(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? "arrived" : "left")
            .arg(descriptor.idProduct, 4, 16, QLatin1Char('0')));
        return 0;
    };
    libusb_hotplug_callback_handle handle = 0;
    QCOMPARE(libusb_hotplug_register_callback(context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                                              LIBUSB_HOTPLUG_ENUMERATE, 0x7C3E, LIBUSB_HOTPLUG_MATCH_ANY,
                                              LIBUSB_HOTPLUG_MATCH_ANY, record, &events, &handle), 0);
    // The enumerate flag reports a keyboard that is already plugged in during registration, before
    // any event handling.
    QCOMPARE(events, QStringList{ "arrived 3013" });

    keyboard.add_device(0x1234, 0x0001);   // another vendor: not reported
    keyboard.unplug();
    keyboard.plug(KeyboardEmulator::Mode::FirmwareUpdate);
    timeval wait = { 1, 0 };
    // Both changes are waiting by now, and one call has to deliver them in the order they
    // happened.
    libusb_handle_events_timeout_completed(context, &wait, nullptr);

    QCOMPARE(events, (QStringList{ "arrived 3013", "left 3013", "arrived 3012" }));
    libusb_hotplug_deregister_callback(context, handle);
}

void tst_keyboard_emulator::interrupt_wakes_the_event_handler()
{
    libusb_context* context = nullptr;
    libusb_init(&context);
    // The handler would wait a full minute by itself, so ending within ten seconds shows that the
    // interrupt woke it. The interrupt may come before the thread starts to wait, and must then
    // still take effect.
    auto handling = std::async(std::launch::async, [context] {
        timeval wait = { 60, 0 };
        return libusb_handle_events_timeout_completed(context, &wait, nullptr);
    });
    libusb_interrupt_event_handler(context);
    QVERIFY(handling.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
}

namespace {

// Keeps a transfer together with the buffer and flag it points to. The object must stay in place
// and outlive the transfer's callback, which writes to the flag.
struct async_read
{
    unsigned char buffer[64] = {};
    // An int rather than a bool, because libusb's event handling takes a pointer to an int as its
    // completion flag.
    int ended = 0;
    libusb_transfer* transfer = libusb_alloc_transfer(0);

    async_read(libusb_device_handle* handle, unsigned int timeout = 0)
    {
        libusb_fill_interrupt_transfer(
            transfer, handle, 0x83, buffer, sizeof buffer,
            [](libusb_transfer* done) { *static_cast<int*>(done->user_data) = 1; }, &ended, timeout);
    }
    ~async_read() { libusb_free_transfer(transfer); }
};

} // namespace

void tst_keyboard_emulator::async_read_ends_in_event_handling_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    QTest::newRow("report") << "report" << int(LIBUSB_TRANSFER_COMPLETED) << 6;
    // A time-out can still carry data: all six bytes must arrive although the status is not
    // "completed".
    QTest::newRow("report with a time-out") << "timed out" << int(LIBUSB_TRANSFER_TIMED_OUT) << 6;
    QTest::newRow("cancelled") << "cancel" << int(LIBUSB_TRANSFER_CANCELLED) << 0;
    QTest::newRow("unplugged") << "unplug" << int(LIBUSB_TRANSFER_NO_DEVICE) << 0;
}

void tst_keyboard_emulator::async_read_ends_in_event_handling()
{
    QFETCH(QString, how);
    QFETCH(int, status);
    QFETCH(int, length);
    opened_keyboard opened = open_keyboard();
    {
        // The inner block frees the transfer before the handle is closed.
        async_read read(opened.handle);
        QCOMPARE(libusb_submit_transfer(read.transfer), 0);
        // A transfer that is still running cannot be submitted a second time.
        QCOMPARE(libusb_submit_transfer(read.transfer), int(LIBUSB_ERROR_BUSY));
        const QByteArray report = QByteArray::fromHex("43 01 00 00 23 c0");
        if (how == "report")
            keyboard.inject_report(report);
        else if (how == "timed out")
            keyboard.inject_report(report, LIBUSB_ERROR_TIMEOUT);
        else if (how == "cancel")
            QCOMPARE(libusb_cancel_transfer(read.transfer), 0);
        else
            keyboard.unplug();

        // The callback waits for event handling.
        QCOMPARE(read.ended, 0);
        // The transfer has already ended even though its callback is pending, so there is nothing
        // left to cancel.
        QCOMPARE(libusb_cancel_transfer(read.transfer), int(LIBUSB_ERROR_NOT_FOUND));
        // One call may return for some other event, hence the loop. Passing the flag makes libusb
        // return as soon as the callback has set it.
        while (!read.ended)
            libusb_handle_events_completed(opened.context, &read.ended);
        QCOMPARE(int(read.transfer->status), status);
        QCOMPARE(read.transfer->actual_length, length);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.buffer), length), report.left(length));
    }
    libusb_close(opened.handle);
    // Ending a read in any of these ways and then closing is correct use and must raise no alarm.
    QCOMPARE(keyboard.misuse(), QStringList());
}

void tst_keyboard_emulator::misuse_is_flagged_data()
{
    // The text does two jobs: it selects the branch in the test and must also occur in the alarm
    // that the emulator records.
    QTest::addColumn<QString>("misuse");
    QTest::newRow("transfer on a closed handle") << "closed";
    QTest::newRow("second reader") << "second reader";
    QTest::newRow("freeing a transfer in flight") << "in flight";
    QTest::newRow("closing under a submitted transfer") << "transfer on the handle runs";
    QTest::newRow("asynchronous read with a time-out") << "time-out";
}

void tst_keyboard_emulator::misuse_is_flagged()
{
    QFETCH(QString, misuse);
    opened_keyboard opened = open_keyboard();
    if (misuse == "closed") {
        libusb_close(opened.handle);
        QCOMPARE(read_report(opened.handle, 10), int(LIBUSB_ERROR_NO_DEVICE));
    } else if (misuse == "in flight") {
        async_read read(opened.handle);
        QCOMPARE(libusb_submit_transfer(read.transfer), 0);
        // Leaves a null pointer behind, so that the destructor does not free the transfer again;
        // libusb ignores a null transfer.
        libusb_free_transfer(std::exchange(read.transfer, nullptr));
        // The freed transfer still ends, and its callback still runs.
        keyboard.unplug();
        // The callback writes to the flag inside the read object, so it has to run before this
        // block ends.
        libusb_handle_events_completed(opened.context, &read.ended);
        libusb_close(opened.handle);
    } else if (misuse == "transfer on the handle runs") {
        async_read read(opened.handle);
        QCOMPARE(libusb_submit_transfer(read.transfer), 0);
        libusb_close(opened.handle);
        // The transfer outlives its handle here and is ended by hand, so that its callback runs
        // while the read object still exists.
        QCOMPARE(libusb_cancel_transfer(read.transfer), 0);
        libusb_handle_events_completed(opened.context, &read.ended);
    } else if (misuse == "time-out") {
        async_read read(opened.handle, 100);
        // The submission is refused, so no transfer is in flight when the handle is closed and
        // only the time-out is flagged.
        QCOMPARE(libusb_submit_transfer(read.transfer), int(LIBUSB_ERROR_NOT_SUPPORTED));
        libusb_close(opened.handle);
    } else {
        auto first = std::async(std::launch::async, [&opened] { return read_report(opened.handle, 2000); });
        // Waits until the first thread is really reading; otherwise the read below could be the
        // first one and nothing would overlap.
        QTRY_COMPARE(keyboard.reader_threads().size(), size_t(1));
        read_report(opened.handle, 10);
        // Lets the first reader finish with a report well before its two seconds are over.
        keyboard.inject_report(command("52 92"));
        QCOMPARE(first.get(), 0);
        libusb_close(opened.handle);
    }
    // Exactly one alarm: the clean-up in each branch must not add another.
    QCOMPARE(keyboard.misuse().size(), 1);
    QVERIFY2(keyboard.misuse().first().contains(misuse), qPrintable(keyboard.misuse().first()));
}

void tst_keyboard_emulator::out_log_file_holds_one_hex_line_per_report_data()
{
    QTest::addColumn<bool>("times");
    QTest::newRow("hex only") << false;
    QTest::newRow("with times") << true;
}

void tst_keyboard_emulator::out_log_file_holds_one_hex_line_per_report()
{
    QFETCH(bool, times);
    QTemporaryDir folder;
    const QString log = folder.filePath("out.log");
    keyboard.set_out_log_file(log, times);
    opened_keyboard opened = open_keyboard();
    QByteArray flush = command("c0 f0");
    int written = 0;
    // Read from the same monotonic clock as the log's time stamps and before the first write, so
    // the first stamp cannot be smaller.
    const qint64 before = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now().time_since_epoch()).count();
    libusb_interrupt_transfer(opened.handle, 0x04, reinterpret_cast<unsigned char*>(flush.data()), 64, &written, 1000);
    libusb_interrupt_transfer(opened.handle, 0x04, reinterpret_cast<unsigned char*>(flush.data()), 64, &written, 1000);
    libusb_close(opened.handle);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two lines, each ended by a newline, split into three pieces with the last one empty.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.last().isEmpty());
    qint64 previous = before;
    for (int i = 0; i < 2; ++i) {
        QByteArray line = lines.at(i);
        if (times) {
            // The monotonic clock's microseconds lead, in order.
            const int space = line.indexOf(' ');
            bool number = false;
            const qint64 stamp = line.left(space).toLongLong(&number);
            QVERIFY(number);
            QVERIFY(stamp >= previous);
            previous = stamp;
            line = line.mid(space + 1);
        }
        QCOMPARE(line, flush.toHex(' '));
    }
}

void tst_keyboard_emulator::preloaded_into_a_program_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("absent") << "absent" << QStringList{ "no keyboard" };
    // The device is listed, but the probe opens only product 3013 and so finds no keyboard.
    QTest::newRow("firmware-update mode") << "update" << QStringList{ "device 7c3e:3012", "no keyboard" };
    // The report is the reply to the version query the probe sends itself, with 0x21 for firmware
    // 33 in the ninth byte.
    QTest::newRow("normal, firmware 33") << "normal"
                                         << QStringList{ "device 7c3e:3013", "report " + command("12 22 00 00 00 00 00 00 21").toHex(' ') };
}

void tst_keyboard_emulator::preloaded_into_a_program()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", preload_library());
    environment.insert("Z9_FAKE_KEYBOARD", mode);
    environment.insert("Z9_FAKE_KEYBOARD_FW", "33");
    environment.insert("Z9_FAKE_KEYBOARD_OUT_LOG", folder.filePath("out.log"));
    probe.setProcessEnvironment(environment);

    probe.start(probe_program(), { "1" });
    QVERIFY(probe.waitForFinished(30000));

    // The probe also exits with 0 when it finds no keyboard, so the output has to tell the cases
    // apart.
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), expected);
    if (mode == "normal") {
        QFile log(folder.filePath("out.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log holds the probe's single query, filled up to a full report and without a time
        // stamp.
        QCOMPARE(log.readAll(), command("12 22").toHex(' ') + '\n');
    }
}

void tst_keyboard_emulator::preloaded_keyboard_takes_reports_from_a_fifo_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("the program alone") << false;
    QTest::newRow("under a wrapper that has the fake loaded too") << true;
}

// Reports written to the FIFO reach the program. Under a wrapper that has the
// fake loaded as well (here a shell, as strace or heaptrack) the wrapper must
// not take the FIFO's lines: only the process that initialises libusb reads
// it, and its children do not inherit it.
void tst_keyboard_emulator::preloaded_keyboard_takes_reports_from_a_fifo()
{
    QFETCH(bool, wrapped);
    QTemporaryDir folder;
    const QString fifo = folder.filePath("keyboard-input");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", preload_library());
    environment.insert("Z9_FAKE_KEYBOARD_INPUT", fifo);
    program.setProcessEnvironment(environment);
    // The shell takes the first argument after the script as $0, which passes the probe's path
    // without quoting it into the script.
    if (wrapped)   // the "exit" keeps the shell from replacing itself with the probe
        program.start("/bin/sh", { "-c", "\"$0\" 3; exit $?", probe_program() });
    else
        program.start(probe_program(), { "3" });

    // The test never creates the FIFO itself, so its appearance shows that the fake has started
    // up.
    QTRY_VERIFY(QFileInfo::exists(fifo));
    QFile input(fifo);
    QVERIFY(input.open(QIODevice::WriteOnly | QIODevice::Unbuffered));   // returns once the fake reads the FIFO
    input.write("43 01 00 00 23 c0\n");
    QByteArray output;
    // Each read empties the pipe, so the pieces are collected. The version reply comes first and
    // this report second, which leaves the probe waiting for the last of its three reads.
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("report 43 01 00 00 23 c0"), 15000);

    // Taken while the probe still waits for that third report, so it is certain to be running and
    // holding the FIFO.
    QMap<qint64, qint64> holders = holders_of(fifo);
    holders.remove(QCoreApplication::applicationPid());   // the writing end above
    QCOMPARE(holders.size(), 1);
    // Started alone, the reader is the process launched here; under the shell it must be a
    // different one, the probe.
    QCOMPARE(holders.firstKey() == program.processId(), !wrapped);
    QVERIFY(holders.first() & O_CLOEXEC);

    // The third report completes the probe's reads and lets it exit.
    input.write("43 01 00 00 24 c0\n");
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    output += program.readAllStandardOutput();
    QVERIFY(output.endsWith("report 43 01 00 00 24 c0\n"));
}

QTEST_GUILESS_MAIN(tst_keyboard_emulator)
#include "tst_keyboard_emulator.moc"
