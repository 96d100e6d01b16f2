#pragma once

#include "link/keyboard_command.h"

#include <QVector>

#include <array>

struct key_macro_content;
struct text_macro_content;

// Live playback through the keyboard: one or more load packets (0x44 0x00,
// then 0x44 0x01) put key events into the keyboard, and the run packet
// (0x44 0x10) makes it play them. The keyboard keeps the delays inside the
// events, so the packets of a playback go out back to back with no pause.

// One event on the wire: key (fw code), type, delay low byte, delay high byte.
using real_time_event = std::array<quint8, 4>;
using real_time_packets = QVector<keyboard_command>;

namespace real_time {

constexpr quint8 press_type = 0x3C;
constexpr quint8 release_type = 0x5C;
constexpr quint8 closing_type = 0xFC;

// A load packet holds at most this many events (60 bytes).
constexpr int max_events_per_packet = 15;
// A text macro types seven characters (fourteen events) per load packet.
constexpr int text_keys_per_packet = 7;

// One load packet: `first` selects 0x44 0x00 over 0x44 0x01; byte 2 is the
// number of event bytes.
keyboard_command load_packet(bool first, const QVector<real_time_event>& events);

keyboard_command run_packet();

// One load packet of at most 15 events, then the run packet.
real_time_packets load_and_run(const QVector<real_time_event>& events);

// The events cut into load packets of `per_packet` events, followed by the
// run packet. A playback always has events / per_packet + 1 load packets, so
// a full last packet is followed by an empty one, as the keyboard expects.
real_time_packets playback(const QVector<real_time_event>& events, int per_packet);

// One press and release of a key, closed by the entry the keyboard expects.
real_time_packets key_by_ones(quint8 key);

// A recorded key macro: its events in stored order (type, delay high, delay
// low, key) sent in wire order, 15 to a packet, types kept as recorded.
real_time_packets key_macro(const key_macro_content& macro);

// A text macro: its typed events (typed_events: the start key, the codes with
// Shift held over a shifted key, the end key), each with delay 5, fourteen
// events (seven keys) to a packet.
real_time_packets text_macro(const text_macro_content& macro);

} // namespace real_time
