#include "tests/support/keyboard_firmware.h"

namespace {
constexpr int key(quint8 command_class, quint8 sub_command)
{
    return (command_class << 8) | sub_command;
}
}

QVector<QByteArray> KeyboardFirmware::handle_command(const QByteArray& command)
{
    if (command.size() < report_size)
        return {};
    const auto byte = [&command](int at) { return quint8(command.at(at)); };

    switch (key(byte(0), byte(1))) {
    case key(0x12, 0x22):
        return { answer(0x12, 0x22, 8, QByteArray(1, char(firmware_version))) };
    case key(0x52, 0x92):
        return { answer(0x52, 0x92, 4, QByteArray(1, char(game_mode))) };
    case key(0x52, 0x10):
        return { answer(0x52, 0x10, 4, QByteArray(1, char(win_lock))) };
    case key(0x40, 0x61):
        return { answer(0x40, 0x61, 4, macro_slots.left(report_size - 4)) };
    case key(0x51, 0x91):
    case key(0x51, 0x92):
        game_mode = byte(4);
        break;
    case key(0x51, 0x10):
        win_lock = byte(4);
        break;
    case key(0x51, 0x00):
        profile = byte(4);
        break;
    case key(0x41, 0x00):
    case key(0x41, 0x03):
        link_command = byte(1);
        break;
    default:
        if (byte(0) == 0xC0)
            apply_lighting(command);
        break;
    }
    return {};
}

QByteArray KeyboardFirmware::answer(quint8 report_class, quint8 kind, int at, const QByteArray& payload)
{
    QByteArray report(report_size, '\0');
    report[0] = char(report_class);
    report[1] = char(kind);
    report.replace(at, payload.size(), payload);
    return report;
}

void KeyboardFirmware::apply_lighting(const QByteArray& command)
{
    const auto byte = [&command](int at) { return quint8(command.at(at)); };
    switch (byte(1)) {
    case 0x00:
        pending.fill(Rgb{ byte(4), byte(5), byte(6) });
        break;
    case 0x01: {
        const int entries = qMin<int>(byte(2), 15);
        for (int k = 1; k <= entries; ++k) {
            const int led = byte(4 * k);
            if (led < led_count)
                pending[led] = Rgb{ byte(4 * k + 1), byte(4 * k + 2), byte(4 * k + 3) };
        }
        break;
    }
    case 0xF0:
        shown = pending;
        ++flush_count;
        break;
    default:
        break;
    }
}
