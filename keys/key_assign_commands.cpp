/*
 * Builds key-assignment packets and tells from a finished one what it does; no state is kept
 * between calls. The short commands lay their argument bytes over a packet from
 * make_keyboard_command, while recorded and text macros share framed_packets and differ only in
 * events per packet and event layout. selected_profile and changes_assignments test the same bytes
 * the builders write, so a new class, sub-command or argument position must be changed there too.
 */
#include "keys/key_assign_commands.h"

#include <algorithm>

namespace {

constexpr int max_delay = 0xFFFF;
constexpr int free_marker = 0xFF;

// Works on its own copy of the packet. The caller keeps from plus the number of bytes within the
// packet, as std::copy checks no range.
keyboard_command with_bytes(keyboard_command command, int from, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), command.begin() + from);
    return command;
}

// count / per + 1 packets of at most `per` four-byte events; `fill` writes
// event i of the packet at its place.
template <typename Item, typename Fill>
QVector<keyboard_command> framed_packets(const QVector<Item>& items, int per, Fill fill)
{
    QVector<keyboard_command> packets;
    const int count = items.size();
    const int packet_count = count / per + 1;
    for (int p = 0; p < packet_count; ++p) {
        keyboard_command packet = make_keyboard_command(0x53, p == 0 ? 0x00 : 0x01);
        const int first = p * per;
        // Never negative, since first is at most count: 20 events at 15 a packet give 15 and 5,
        // and 15 events give 15 and 0.
        const int in_packet = std::min(per, count - first);
        packet[2] = std::uint8_t(in_packet);
        for (int i = 0; i < in_packet; ++i)
            fill(packet, 4 + i * 4, items.at(first + i));
        packets.append(packet);
    }
    return packets;
}

} // namespace

keyboard_command key_remap_command(std::uint8_t key, std::uint8_t value)
{
    return with_bytes(make_keyboard_command(0x51, 0x20), 2, { key, 0x00, value });
}

keyboard_command macro_slot_bind_command(std::uint8_t key, int slot, std::uint8_t mode, std::uint8_t count)
{
    // The slot goes at byte 2 and the key at byte 4, unlike a remap, which has its key at byte 2.
    return with_bytes(make_keyboard_command(0x51, 0x18), 2, { std::uint8_t(slot & 0xFF), 0x00, key, mode, count });
}

keyboard_command macro_slot_free_command(int slot)
{
    return macro_slot_bind_command(free_marker, slot, free_marker, 0x00);
}

keyboard_command profile_select_command(int profile)
{
    return with_bytes(make_keyboard_command(0x51, 0x00), 4, { std::uint8_t(profile & 0xFF) });
}

keyboard_command profile_read_command()
{
    return make_keyboard_command(0x50, 0x00);
}

keyboard_command flash_save_command()
{
    return make_keyboard_command(0x50, 0x55);
}

keyboard_command key_reset_command()
{
    return make_keyboard_command(0x50, 0x10);
}

keyboard_command macro_slot_array_request()
{
    return make_keyboard_command(0x40, 0x61);
}

int selected_profile(const keyboard_command& command)
{
    // The byte read is 0..255, so -1 cannot be mistaken for a profile.
    return command[0] == 0x51 && command[1] == 0x00 ? command[4] : -1;
}

bool changes_assignments(const keyboard_command& command)
{
    switch (command[0]) {
    case 0x50:
        return command[1] == 0x10 || command[1] == 0x55;
    case 0x51:
        return command[1] == 0x20 || command[1] == 0x18;
    case 0x53:
        return true;
    default:
        return false;
    }
}

wire_event recorded_wire_event(const std::array<std::uint8_t, 4>& stored)
{
    return { stored[3], stored[0], stored[2], stored[1] };
}

wire_event fixed_delay_wire_event(const std::array<std::uint8_t, 4>& stored, int delay)
{
    // Without the bound, 65536 would wrap to a delay of 0. A delay of 300 is 0x012C and goes out
    // as 0x2C, 0x01.
    const int bounded = std::clamp(delay, 0, max_delay);
    return { stored[3], stored[0], std::uint8_t(bounded & 0xFF), std::uint8_t(bounded >> 8) };
}

QVector<keyboard_command> macro_data_packets(const QVector<wire_event>& events)
{
    return framed_packets(events, events_per_packet, [](keyboard_command& packet, int at, const wire_event& event) {
        std::copy(event.begin(), event.end(), packet.begin() + at);
    });
}

QVector<keyboard_command> text_macro_packets(const QVector<typed_event>& events)
{
    // Room for 14 events, not 15, keeps a press and its release in one packet: 8 characters are 16
    // events, sent as 14 and 2.
    return framed_packets(events, 2 * characters_per_packet,
                          [](keyboard_command& packet, int at, const typed_event& event) {
                              const wire_event wire{ event.usage, event.press ? event_press : event_release,
                                                     text_event_delay, 0x00 };
                              std::copy(wire.begin(), wire.end(), packet.begin() + at);
                          });
}
