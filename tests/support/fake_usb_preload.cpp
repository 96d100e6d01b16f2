// libz9_fake_usb.so: the emulated keyboard for the real program. Preloaded
// (LD_PRELOAD) into z9-ore, its libusb functions take the place of the
// system's, and these environment variables set the keyboard up:
//
//   Z9_FAKE_KEYBOARD          "normal" (default), "update" (firmware-update
//                             mode, product 0x3012) or "absent"
//   Z9_FAKE_KEYBOARD_REFUSE   "access": opening it is refused, as without
//                             the udev rule; "busy": claiming it is refused,
//                             as while another program holds it
//   Z9_FAKE_KEYBOARD_FW       firmware version it reports (default 29)
//   Z9_FAKE_KEYBOARD_OUT_LOG  file that receives every OUT report as one line
//                             of space-separated lowercase hex bytes
//   Z9_FAKE_KEYBOARD_OUT_LOG_TIMES  "1": each OUT log line starts with the
//                             time of the report, CLOCK_MONOTONIC in
//                             microseconds, and a space (for benchmarks)
//   Z9_FAKE_KEYBOARD_INPUT    a FIFO (created when missing) read line by line:
//                             a line of hex bytes ("43 01 00 00 23 c0") is one
//                             input report; "unplug", "plug" and "plug update"
//                             pull the keyboard out or plug it in; "stall"
//                             makes it take no output (writes time out)
//                             until "unstall"; "lose 40 61" loses the
//                             answer to the next report starting with those
//                             bytes. Only the
//                             process that initialises libusb reads it: a
//                             wrapper the fake is loaded into as well (strace,
//                             heaptrack, a shell) never takes its lines.
//
// Example: Z9_FAKE_KEYBOARD_INPUT=/tmp/kb LD_PRELOAD=build/tests/libz9_fake_usb.so build/z9-ore
// then: echo "43 01 00 00 23 c0" > /tmp/kb

#include "tests/support/keyboard_emulator.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

QByteArray environment(const char* name)
{
    return qgetenv(name).trimmed();
}

void apply_input_line(KeyboardEmulator& keyboard, const QByteArray& line)
{
    if (line.isEmpty())
        return;
    if (line == "unplug") {
        keyboard.unplug();
    } else if (line == "plug") {
        keyboard.plug(KeyboardEmulator::Mode::Normal);
    } else if (line == "plug update") {
        keyboard.plug(KeyboardEmulator::Mode::FirmwareUpdate);
    } else if (line == "stall" || line == "unstall") {
        keyboard.set_writes_stalled(line == "stall");
    } else if (line.startsWith("lose ")) {
        keyboard.lose_answers(QByteArray::fromHex(line.mid(5).replace(' ', QByteArray())), 1);
    } else {
        QByteArray hex = line;
        hex.replace(' ', QByteArray());
        const QByteArray report = QByteArray::fromHex(hex);
        if (report.isEmpty() || report.size() > KeyboardFirmware::report_size)
            std::fprintf(stderr, "libz9_fake_usb: ignored input line \"%s\"\n", line.constData());
        else
            keyboard.inject_report(report);
    }
}

void read_input_fifo(FILE* fifo)
{
    char line[1024];
    while (std::fgets(line, sizeof line, fifo))
        apply_input_line(KeyboardEmulator::instance(), QByteArray(line).trimmed());
    std::fclose(fifo);
}

// Opened before libusb_init returns, so a writer that waits for the FIFO to
// exist finds its reader. Held open for reading and writing, so it neither
// blocks on open nor sees an end of file when a writer goes away; closed on
// exec, so the program's children never hold it.
void start_input_reader(const QByteArray& path)
{
    struct stat status;
    if (stat(path.constData(), &status) != 0 && mkfifo(path.constData(), 0600) != 0)
        std::fprintf(stderr, "libz9_fake_usb: cannot create %s\n", path.constData());
    FILE* fifo = std::fopen(path.constData(), "r+e");
    if (!fifo) {
        std::fprintf(stderr, "libz9_fake_usb: cannot open %s\n", path.constData());
        return;
    }
    std::thread(read_input_fifo, fifo).detach();
}

__attribute__((constructor)) void configure_from_environment()
{
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    const QByteArray mode = environment("Z9_FAKE_KEYBOARD");
    if (mode == "absent")
        keyboard.unplug();
    else if (mode == "update")
        keyboard.plug(KeyboardEmulator::Mode::FirmwareUpdate);
    else if (!mode.isEmpty() && mode != "normal")
        std::fprintf(stderr, "libz9_fake_usb: unknown Z9_FAKE_KEYBOARD \"%s\", using normal\n", mode.constData());

    const QByteArray refuse = environment("Z9_FAKE_KEYBOARD_REFUSE");
    if (refuse == "access")
        keyboard.set_open_error(LIBUSB_ERROR_ACCESS);
    else if (refuse == "busy")
        keyboard.set_claim_error(LIBUSB_ERROR_BUSY);
    else if (!refuse.isEmpty())
        std::fprintf(stderr, "libz9_fake_usb: unknown Z9_FAKE_KEYBOARD_REFUSE \"%s\", ignored\n", refuse.constData());

    bool ok = false;
    const int version = environment("Z9_FAKE_KEYBOARD_FW").toInt(&ok);
    if (ok)
        keyboard.with_firmware([version](KeyboardFirmware& firmware) { firmware.firmware_version = version; });

    // The program's reports are told only through the log.
    keyboard.set_keeps_out_reports(false);
    const QByteArray out_log = environment("Z9_FAKE_KEYBOARD_OUT_LOG");
    if (!out_log.isEmpty())
        keyboard.set_out_log_file(QString::fromLocal8Bit(out_log), environment("Z9_FAKE_KEYBOARD_OUT_LOG_TIMES") == "1");

    const QByteArray input = environment("Z9_FAKE_KEYBOARD_INPUT");
    if (!input.isEmpty())
        keyboard.set_on_first_init([input] { start_input_reader(input); });
}

} // namespace
