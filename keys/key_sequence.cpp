/*
 * Turns a key sequence into one packet: the shape picks the event bytes and the delay, then two
 * passes over the keys write four-byte events behind the header.
 */
#include "keys/key_sequence.h"

namespace {

constexpr unsigned char macro_data = 0x53;
constexpr unsigned char first_packet = 0x00;

struct event_kind {
    unsigned char press;
    unsigned char release;
    unsigned char delay_ms;
};

// Plain keys go with 3 ms between events; the extended codes need 32 ms.
constexpr event_kind key_events{0x3C, 0x5C, 3};
constexpr event_kind extended_events{0x3E, 0x5E, 32};

} // namespace

keyboard_command key_sequence_packet(const key_sequence& sequence)
{
    const event_kind kind =
        sequence.shape == key_sequence::form::extended ? extended_events : key_events;
    const int keys = sequence.key_count();

    keyboard_command packet = make_keyboard_command(macro_data, first_packet);
    // A press and a release for each key: three keys give 6 events, in bytes 4 to 27.
    packet[2] = static_cast<unsigned char>(2 * keys);

    int at = 4;
    auto add_event = [&](std::uint8_t key, unsigned char type) {
        packet[at] = key;
        packet[at + 1] = type;
        packet[at + 2] = kind.delay_ms;   // delay low byte; the high byte stays 0
        at += 4;
    };
    for (int k = 0; k < keys; ++k)
        add_event(sequence.keys[k], kind.press);
    // Going backwards keeps a modifier that was pressed first held until the other keys are up.
    for (int k = keys - 1; k >= 0; --k)
        add_event(sequence.keys[k], kind.release);
    return packet;
}
