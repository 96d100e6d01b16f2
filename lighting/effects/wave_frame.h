#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"

// Wave moves the gradient across the keyboard (direction 0 left, 1 right,
// 2 down, 3 up): 21 columns (directions 0, 1)
// or 6 rows (2, 3) each show one gradient entry, and every frame shifts the
// entries by one group. The frame counter runs 0..20 and survives stop and
// start, so a restarted wave continues where it was.
class wave_frame
{
public:
    explicit wave_frame(int layout_code);

    // The frame at the current counter; advances the counter. A direction
    // outside 0..3 gives an empty frame and leaves the counter alone.
    effect_frame next(const gradient_settings& settings);

    int counter() const { return counter_; }

    // The gradient entry that group `group` shows at frame counter `counter`.
    static int entry_of(int direction, int group, int counter);

    // The 12 fan LEDs at frame counter `counter`: a window on the unscaled
    // gradient, led 8 leading, the window spreading symmetrically from it.
    static fan_ring_colors fan_ring(const colour_gradient& gradient, int counter);

private:
    int layout_code_;
    int counter_ = 0;
};
