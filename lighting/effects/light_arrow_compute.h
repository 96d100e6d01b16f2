#pragma once

#include "lighting/effects/flow_frame.h"
#include "lighting/effects/ripple_press_thread.h"

#include <optional>

// Flow's frame thread for one layout: one Flow frame per tick.
class light_arrow_compute : public ripple_press_thread<flow_frame>
{
public:
    using ripple_press_thread::ripple_press_thread;

    // Starts the comets of a press and returns the pressed key's light (its
    // colour as a comet head); nothing for a cell that holds no key.
    std::optional<effect_frame> add_key_to_compute(int row, int column);
    // Mode (1 gradient, else the fixed colour), speed and brightness; the
    // comets in flight go on.
    void set_mode(int mode, int speed, int brightness);
    void set_color(rgb_color color);
    void set_color_array(const colour_gradient& gradient);
};
