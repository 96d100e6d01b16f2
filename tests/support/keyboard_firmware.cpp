/*
 * Plays the keyboard's side of the protocol: one OUT report goes in, the state fields change, and
 * any answer comes back as a full-size IN report. Control enters at handle_command(), which
 * answers queries and sets simple modes itself and hands lighting, key assignment and macro data
 * to helpers. Order matters across calls: a bind opens a slot for the data packets right after it,
 * and painted colours stay in `pending` until a flush. Out-of-range numbers and stray packets are
 * counted instead of applied, so tests can observe them.
 */
#include "tests/support/keyboard_firmware.h"

namespace {
// Packs both command bytes into one int so a single switch can match the pair: 0x51 and 0x20 give
// 0x5120.
constexpr int key(quint8 command_class, quint8 sub_command)
{
    return (command_class << 8) | sub_command;
}
}

QVector<QByteArray> KeyboardFirmware::handle_command(const QByteArray& command)
{
    // A short report changes nothing, not even data_slot; past this check the helpers can read
    // bytes up to 63 without testing the size.
    if (command.size() < report_size)
        return {};
    const auto byte = [&command](int at) { return quint8(command.at(at)); };

    // Macro data continues only the slot bound (or filled) just before.
    if (byte(0) != 0x53)
        data_slot = -1;

    switch (key(byte(0), byte(1))) {
    case key(0x12, 0x22):
        return { answer(0x12, 0x22, 8, QByteArray(1, char(firmware_version))) };
    case key(0x52, 0x92):
        return { answer(0x52, 0x92, 4, QByteArray(1, char(game_mode))) };
    case key(0x52, 0x10):
        return { answer(0x52, 0x10, 4, QByteArray(1, char(win_lock))) };
    case key(0x40, 0x61):
        // The four-byte head leaves 60 bytes, exactly 15 slots of four; longer bytes set by a test
        // are cut.
        return { answer(0x40, 0x61, 4, (macro_slots.isEmpty() ? slot_array_payload(active()) : macro_slots)
                                            .left(report_size - 4)) };
    case key(0x51, 0x91):
    case key(0x51, 0x92):
        game_mode = byte(4);
        break;
    case key(0x51, 0x10):
        win_lock = byte(4);
        break;
    case key(0x51, 0x00):
        // `profile` indexes the profile arrays unchecked elsewhere, so a refused number leaves the
        // old one active.
        if (byte(4) < profile_count)
            profile = byte(4);
        else
            ++refused_commands;
        break;
    case key(0x50, 0x00):
        ++profile_reads;
        break;
    case key(0x50, 0x10):
    case key(0x50, 0x55):
    case key(0x51, 0x18):
    case key(0x51, 0x20):
        apply_key_assignment(command);
        break;
    case key(0x53, 0x00):
    case key(0x53, 0x01):
        apply_macro_data(command);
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
        // Entry k occupies bytes 4k to 4k+3, so the 15th ends at byte 63; a larger count is capped
        // there.
        const int entries = qMin<int>(byte(2), 15);
        for (int k = 1; k <= entries; ++k) {
            const int led = byte(4 * k);
            if (led < led_count)
                pending[led] = Rgb{ byte(4 * k + 1), byte(4 * k + 2), byte(4 * k + 3) };
        }
        break;
    }
    case 0xF0:
        // `pending` keeps its colours, so later partial paints build on the frame shown.
        shown = pending;
        ++flush_count;
        break;
    default:
        break;
    }
}

QByteArray KeyboardFirmware::slot_array_payload(const Assignments& assignments)
{
    QByteArray payload;
    for (int slot = 0; slot < reported_slots; ++slot) {
        const MacroSlot& entry = assignments.slot_entries[slot];
        payload.append(char(entry.key)).append(char(entry.mode)).append(char(entry.count)).append('\0');
    }
    return payload;
}

void KeyboardFirmware::apply_key_assignment(const QByteArray& command)
{
    const auto byte = [&command](int at) { return quint8(command.at(at)); };
    Assignments& assignments = profiles[profile];
    switch (key(byte(0), byte(1))) {
    case key(0x50, 0x10):
        assignments = Assignments();
        ++key_resets;
        break;
    case key(0x50, 0x55):
        flash[profile] = assignments;
        ++flash_saves;
        break;
    case key(0x51, 0x20):
        assignments.remap[byte(2)] = byte(4);
        break;
    case key(0x51, 0x18): {
        const int slot = byte(2);
        if (slot >= macro_slot_count) {
            ++refused_commands;
            break;
        }
        // Starting from a default slot drops the old events and packet count, and is already the
        // unbound state when the key is 0xFF.
        MacroSlot bound;
        if (byte(4) != 0xFF) {
            bound.key = byte(4);
            bound.mode = byte(5);
            bound.count = byte(6);
            data_slot = slot;
        }
        assignments.slot_entries[slot] = bound;
        break;
    }
    default:
        break;
    }
    macro_slots.clear();
}

void KeyboardFirmware::apply_macro_data(const QByteArray& command)
{
    const auto byte = [&command](int at) { return quint8(command.at(at)); };
    // The active profile is still the one of the bind, since a profile switch in between would
    // have reset data_slot.
    MacroSlot* slot = data_slot >= 0 ? &profiles[profile].slot_entries[data_slot] : nullptr;
    const bool first = byte(1) == 0x00;
    if (!slot || (!first && slot->packets == 0)) {
        ++stray_data_packets;
        return;
    }
    if (first) {
        slot->events.clear();
        slot->packets = 0;
    }
    // A count of 3 takes the 12 bytes from 4 to 15.
    const int events = qMin<int>(byte(2), 15);
    slot->events.append(command.mid(4, events * 4));
    ++slot->packets;
}
