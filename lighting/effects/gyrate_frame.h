#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"

// Spiral Rainbow turns the gradient around the keyboard (direction 0
// clockwise, 1 counter-clockwise): 23 sectors each show
// one entry of the 23-entry gradient, and every frame rotates the entries by
// one sector. The frame counter runs 0..22 and survives stop and start.
class gyrate_frame
{
public:
    explicit gyrate_frame(int layout_code);

    // The frame at the current counter; advances the counter. A direction
    // other than 0 and 1 gives an empty frame and leaves the counter alone.
    effect_frame next(const gradient_settings& settings);

    int counter() const { return counter_; }

    // The gradient entry that sector `sector` shows at frame counter `counter`.
    static int entry_of(int direction, int sector, int counter);

private:
    void turn_fan_ring(const gradient_settings& settings);

    int layout_code_;
    int counter_ = 0;
    // The fan LEDs keep their colours over the frame that shows no new ones.
    fan_ring_colors fan_;
};
