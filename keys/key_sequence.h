#pragma once

#include "link/keyboard_command.h"

#include <array>
#include <cstdint>

// What a function or game key plays from its macro slot: one key tapped, two
// or three keys held together and let go in reverse order, or one of the
// keyboard's own codes sent with the extended press and release events.
struct key_sequence {
    enum class form : std::uint8_t { one_key, two_keys, three_keys, extended };

    form shape;
    std::array<std::uint8_t, 3> keys;

    // Not explicit, so that a table row can name a lone key without braces.
    constexpr key_sequence(std::uint8_t key) : shape(form::one_key), keys{{key, 0, 0}} {}
    constexpr key_sequence(std::uint8_t first, std::uint8_t second)
        : shape(form::two_keys), keys{{first, second, 0}} {}
    constexpr key_sequence(std::uint8_t first, std::uint8_t second, std::uint8_t third)
        : shape(form::three_keys), keys{{first, second, third}} {}

    static constexpr key_sequence extended_code(std::uint8_t code)
    {
        key_sequence sequence(code);
        sequence.shape = form::extended;
        return sequence;
    }

    // The keys the sequence holds (an extended code counts as one).
    constexpr int key_count() const
    {
        return shape == form::two_keys ? 2 : shape == form::three_keys ? 3 : 1;
    }
};

constexpr bool operator==(const key_sequence& a, const key_sequence& b)
{
    return a.shape == b.shape && a.keys == b.keys;
}

// One macro-data command holding the whole sequence as the first and only
// packet of its slot: 0x53 0x00, the event count, 0x00, then press events in
// order and release events in reverse order, zeros after the last event.
keyboard_command key_sequence_packet(const key_sequence& sequence);
