#pragma once

#include "lighting/effects/effect_frame.h"

// The demonstration's packet stream, entries by LED index. Unlike the other
// effects it does not start every frame with an empty packet: entries left
// unsent at the end of a frame go out with the first batch of the next one,
// and a batch is sent where the sequence asks for it, even when it holds no
// entry (the keyboard then gets an empty packet and a flush).
class hello_zq_stream
{
public:
    static constexpr int entries_per_packet = 15;

    // One entry; left out for an LED index outside 0..127 (no key there). A
    // full packet is sent before a sixteenth entry would overflow it.
    void entry(int led, rgb_color color);
    // Sends the packet being filled, even an empty one.
    void send();
    // Sends the packet and asks for the flush.
    void batch();
    // Asks for the flush.
    void finish();

    int pending() const { return n_; }

    // The frame built so far; the unsent entries stay counted.
    effect_frame take();
    // Nothing pending, nothing built.
    void reset();

private:
    effect_frame frame_;
    int n_ = 0;
};
