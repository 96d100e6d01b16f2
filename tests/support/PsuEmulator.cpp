/*
 * Works like the fan controller's emulator, but every well-formed report is answered, LED reports
 * too, with a 64-byte block that starts with the two command bytes. Malformed or unknown reports
 * add a fault and get no answer.
 */
#include "tests/support/PsuEmulator.h"

namespace {

quint8 at(const QByteArray& report, int i)
{
    return static_cast<quint8>(report.at(i));
}

QByteArray answer(quint8 b0, quint8 b1)
{
    QByteArray bytes(FanControllerEmulator::answer_size, '\0');
    bytes[0] = char(b0);
    bytes[1] = char(b1);
    return bytes;
}

} // namespace

PsuEmulator::PsuEmulator(const QByteArray& model)
    : model_(model)
{
}

QByteArray PsuEmulator::receive(const QByteArray& report)
{
    reports_.append(report);
    if (report.size() != FanControllerEmulator::report_size || at(report, 0) != 0) {
        faults_ << QStringLiteral("report of %1 bytes").arg(report.size());
        return {};
    }
    if (at(report, 1) == 0xFE && at(report, 2) == 0x31) {
        ++hellos_;
        return answer(0xFE, 0x31);
    }
    if (at(report, 1) == 0x31 && at(report, 2) == 0x3D) {
        ++model_queries_;
        QByteArray bytes = answer(0x31, 0x3D);
        // Overwrites as many bytes as it inserts, so the answer stays 64 long: a model of 70 bytes
        // is cut to the 62 that fit behind the command bytes.
        bytes.replace(2, qMin(model_.size(), bytes.size() - 2), model_.left(bytes.size() - 2));
        return bytes;
    }
    if (at(report, 1) == 0x30 && at(report, 2) == 0x42) {
        if (at(report, 3) != 0x18) {
            faults_ << QStringLiteral("LED report with LED byte %1").arg(at(report, 3));
            return {};
        }
        ++led_reports_;
        // No port byte here, so colours start at byte 4, green first; LED 11 ends at byte 39.
        for (int i = 0; i < led_count; ++i)
            leds_[i] = { at(report, 5 + 3 * i), at(report, 4 + 3 * i), at(report, 6 + 3 * i) };
        return answer(0x30, 0x42);
    }
    faults_ << QStringLiteral("unknown report %1").arg(QString::fromLatin1(report.left(5).toHex(' ')));
    return {};
}
