#pragma once

#include "lighting/effects/ripple_frame.h"
#include "lighting/effects/ripple_press_thread.h"

// Ripple's frame thread for one layout: one Ripple frame per tick.
class light_ripple_compute : public ripple_press_thread<ripple_frame>
{
public:
    using ripple_press_thread::ripple_press_thread;

    // Seeds a ripple at the cell; false for a cell off the grid.
    bool add_key_to_compute(int row, int column);
    // Mode (1 gradient, else the fixed colour), speed and brightness; drops
    // every ripple in flight.
    void set_mode(int mode, int speed, int brightness);
    void set_color(rgb_color color);
    void set_color_array(const colour_gradient& gradient);
};
