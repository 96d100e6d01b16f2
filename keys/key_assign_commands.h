#pragma once

#include "link/keyboard_command.h"
#include "storage/macro_reader.h"

#include <QVector>

#include <array>
#include <cstdint>

// The keyboard's key-assignment commands: remap, macro-slot bind and free,
// profile select and read, flash save, key reset, the slot-array request and
// the macro-data packets that fill a slot. Plain builders; the page emits
// what they return, in the order it needs.

// Bind modes of a macro slot.
constexpr std::uint8_t bind_once = 0x3C;          // play once per press
constexpr std::uint8_t bind_count = 0x9C;         // play `count` times per press
constexpr std::uint8_t bind_while_held = 0x5C;    // repeat while the key is held
constexpr std::uint8_t bind_until_next = 0x7C;    // repeat until the next press

// Remap values with a meaning of their own.
constexpr std::uint8_t remap_own_function = 0xFF;   // the key does what it is
constexpr std::uint8_t remap_nothing = 0x00;        // the key produces nothing

// Event types of a macro event.
constexpr std::uint8_t event_press = 0x3C;
constexpr std::uint8_t event_release = 0x5C;

constexpr int events_per_packet = 15;      // bytes 4..63, four bytes each
constexpr int characters_per_packet = 7;   // a character is a press and a release
constexpr int text_event_delay = 3;        // milliseconds between typed events

// One event as the wire carries it: key, type, delay low byte, delay high byte.
using wire_event = std::array<std::uint8_t, 4>;

keyboard_command key_remap_command(std::uint8_t key, std::uint8_t value);
keyboard_command macro_slot_bind_command(std::uint8_t key, int slot, std::uint8_t mode, std::uint8_t count);
keyboard_command macro_slot_free_command(int slot);
keyboard_command profile_select_command(int profile);
keyboard_command profile_read_command();
keyboard_command flash_save_command();
keyboard_command key_reset_command();
keyboard_command macro_slot_array_request();

// The hardware profile a profile select chooses; -1 for any other command.
int selected_profile(const keyboard_command& command);
// The command changes what the selected profile makes of the keys, in its
// working copy or its flash: a remap, a slot bind, slot content, the key
// reset, the flash save.
bool changes_assignments(const keyboard_command& command);

// A stored event (type, delay high, delay low, key) on the wire, with its own
// delay or with a fixed one (0..65535 ms; larger values are cut to 65535).
wire_event recorded_wire_event(const std::array<std::uint8_t, 4>& stored);
wire_event fixed_delay_wire_event(const std::array<std::uint8_t, 4>& stored, int delay);

// The 0x53 packets of a slot's content: 15 events a packet, one packet more
// than there are full packets (so a multiple of 15, 0 included, ends with an
// empty packet), the first with sub-command 0x00, the others 0x01.
QVector<keyboard_command> macro_data_packets(const QVector<wire_event>& events);

// The packets of a text macro from its typed events (typed_events), each
// with a 3 ms delay: 14 events (7 characters) a packet, one packet more than
// there are full ones.
QVector<keyboard_command> text_macro_packets(const QVector<typed_event>& events);
