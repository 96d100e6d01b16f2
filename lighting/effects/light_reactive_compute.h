#pragma once

#include "lighting/effects/reactive_frame.h"
#include "lighting/effects/ripple_press_thread.h"

// Reactive's frame thread for one layout: one Reactive frame per tick.
class light_reactive_compute : public ripple_press_thread<reactive_frame>
{
public:
    using ripple_press_thread::ripple_press_thread;

    // Starts a key's fade and returns its light for now; nothing for a cell
    // that holds no key.
    std::optional<effect_frame> add_key_to_compute(int row, int column);
    // Mode (0 FULL, 1 CUSTOMIZED, 2 RANDOM), colour, brightness and fan link;
    // forgets the cells' colours and stops every fade.
    void set_reactive_compute(int mode, rgb_color color, int brightness, bool link);
    void set_customized_color(const key_color_table& colors);
};
