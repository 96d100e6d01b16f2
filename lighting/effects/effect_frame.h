#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/key_groups.h"
#include "lighting/effects/rgb_color.h"
#include "platform/thread_handover.h"

#include <QMetaType>

#include <array>
#include <optional>
#include <vector>

// What one frame of an effect produces, computed in plain C++ (on a frame
// thread or the GUI thread) and handed over whole, by value, to the effect's
// command object, which turns it into lighting packets and preview colours.

// One step of the keyboard stream, in the order the packets are filled.
struct frame_step
{
    enum kind_t { entry, send, finish };
    kind_t kind = entry;
    int n = 0;      // entry: its place 1..15 in the packet being filled
    int led = 0;    // entry: LED index
    rgb_color color;
};

// The on-screen keyboard's colour of one key (key number).
struct key_color
{
    int key = 0;
    rgb_color color;
};

// The ring of 12 LEDs of a fan: a colour and a brightness factor per LED.
struct fan_ring_colors
{
    static constexpr int led_count = 12;
    std::array<int, led_count> r{};
    std::array<int, led_count> g{};
    std::array<int, led_count> b{};
    std::array<float, led_count> brightness{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct effect_frame
{
    std::vector<frame_step> steps;
    std::vector<key_color> previews;          // per key, on the picture
    std::optional<rgb_color> preview_all;     // every key of the picture
    std::optional<fan_ring_colors> fan_ring;  // Wave, Spiral Rainbow
    std::optional<rgb_color> fan_full;        // one colour on every fan
    // Last: a frame thread's frame is copied into the queued signal that
    // carries it, and the receiver takes the copy (see thread_handover.h).
    handover_mark handover;

    bool empty() const
    {
        return steps.empty() && previews.empty() && !preview_all && !fan_ring && !fan_full;
    }

    // Appends one step of the keyboard stream; each writer keeps its own
    // numbering and decides when a packet is sent.
    void add_entry(int n, int led, rgb_color color)
    {
        steps.push_back({frame_step::entry, n, led, color});
    }
    void add_send() { steps.push_back({frame_step::send, 0, 0, {}}); }
    void add_finish() { steps.push_back({frame_step::finish, 0, 0, {}}); }
};

Q_DECLARE_METATYPE(fan_ring_colors)
Q_DECLARE_METATYPE(effect_frame)

// Fills a frame's keyboard stream: numbers the entries of each packet, sends
// a packet when its 15 entries are full, leaves out keys that have no LED of
// their own and mirrors keys on the picture.
class frame_writer
{
public:
    static constexpr int entries_per_packet = 15;

    frame_writer(effect_frame& frame, int layout_code);

    // The key's packet entry in `keyboard` and its on-screen colour
    // `preview`; nothing for a key without an LED of its own (extra parts
    // light with their main key, through preview()).
    void key(int key, rgb_color keyboard, rgb_color preview);
    void key(int key, rgb_color color) { this->key(key, color, color); }
    // Only the packet entry (effects that colour the picture as a whole).
    void entry(int key, rgb_color color);
    // Only the on-screen colour of a key.
    void preview(int key, rgb_color color);
    // Every key of a group in gradient entry `entry` at `percent` (the
    // picture in the same entry of `preview`); extra parts on the picture only.
    void group(const key_group& keys, const colour_gradient& keyboard,
               const colour_gradient& preview, int entry, int percent);
    // Sends the packet being filled, if it holds any entry.
    void send();
    // Asks for the flush that makes the keyboard show the frame.
    void finish();

private:
    void add(int led, rgb_color color);

    effect_frame& frame_;
    int layout_code_;
    int n_ = 0;
};
