/*
 * Checks each report's size and id first, then tells hello from LED reports by bytes 1 and 2. Only
 * the hello gets an answer, carrying the controller number in byte 2; a malformed or unknown
 * report is noted as a fault and changes no colours.
 */
#include "tests/support/FanControllerEmulator.h"

namespace {

// Unsigned, because a plain char holding 0xFE may be -2 and would not equal 0xFE.
quint8 at(const QByteArray& report, int i)
{
    return static_cast<quint8>(report.at(i));
}

} // namespace

FanControllerEmulator::FanControllerEmulator(int number)
    : number_(number)
{
}

QByteArray FanControllerEmulator::receive(const QByteArray& report)
{
    reports_.append(report);
    if (report.size() != report_size || at(report, 0) != 0) {
        faults_ << QStringLiteral("report of %1 bytes, id %2").arg(report.size()).arg(report.isEmpty() ? -1 : at(report, 0));
        return {};
    }
    if (at(report, 1) == 0xFE && at(report, 2) == 0x33) {
        ++hellos_;
        QByteArray answer(answer_size, '\0');
        answer[0] = char(0xFE);
        answer[1] = char(0x33);
        answer[2] = char(number_);
        return answer;
    }
    if (at(report, 1) == 0x32 && at(report, 2) == 0x52) {
        const int port = at(report, 3) - 1;
        if (port < 0 || port >= port_count || at(report, 4) != 0x18) {
            faults_ << QStringLiteral("LED report with port byte %1, LED byte %2").arg(at(report, 3)).arg(at(report, 4));
            return {};
        }
        ++led_reports_[port];
        // Colours travel green, red, blue from byte 5 on: LED 0 has its red in byte 6, and LED 11
        // ends at byte 40.
        for (int i = 0; i < led_count; ++i)
            leds_[port][i] = { at(report, 6 + 3 * i), at(report, 5 + 3 * i), at(report, 7 + 3 * i) };
        return {};
    }
    faults_ << QStringLiteral("unknown report %1").arg(QString::fromLatin1(report.left(5).toHex(' ')));
    return {};
}
