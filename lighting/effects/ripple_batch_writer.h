#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/rgb_color.h"

// Fills a frame of the key-driven effects (Ripple, Flow, Reactive): entries
// are addressed by LED index, a packet holds at most `batch_size` entries,
// and every entry is mirrored on the picture. Ripple and Flow ask for the
// flush after every packet, Reactive once per frame.
class ripple_batch_writer
{
public:
    ripple_batch_writer(effect_frame& frame, int layout_code, int batch_size,
                        bool finish_every_batch);

    // One packet entry and its picture colour; sends the packet when it is
    // full. An LED index outside 0..127 is left out.
    void add(int led, rgb_color color);
    // Sends the packet being filled, if it holds any entry.
    void send();
    // Asks for the flush that makes the keyboard show what it was sent.
    void finish();
    // Entries in the packet being filled.
    int pending() const { return n_; }

    // A pressed key's light as a batch of its own: one entry, its packet and
    // the flush, and the key on the picture.
    static effect_frame single_key(int layout_code, int led, rgb_color color);

private:
    void mirror(int led, rgb_color color);

    effect_frame& frame_;
    int layout_code_;
    int batch_size_;
    bool finish_every_batch_;
    int n_ = 0;
};
