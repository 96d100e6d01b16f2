/*
 * Passes presses and settings from the command object to the state that Ripple's frames are
 * computed from. Presses go to the frame object, and colours, mode and levels to the settings.
 */
#include "lighting/effects/light_ripple_compute.h"

#include "lighting/effects/effects_log.h"

#include <QThread>

bool light_ripple_compute::add_key_to_compute(int row, int column)
{
    qCDebug(lcEffects) << "light_ripple_compute_add_key_to_compute()" << row << column
                       << " GetCurrentThreadId : " << QThread::currentThreadId();
    return with_frame([&](ripple_frame& frame) { return frame.press(row, column); });
}

void light_ripple_compute::set_mode(int mode, int speed, int brightness)
{
    change_settings([&](ripple_settings& s) {
        s.mode = mode;
        s.speed = speed;
        s.brightness = brightness;
    });
    // Cleared after the new settings are in, so a ripple seeded from here on starts under the new
    // mode and speed.
    with_frame([](ripple_frame& frame) { frame.clear(); });
}

void light_ripple_compute::set_color(rgb_color color)
{
    change_settings([&](ripple_settings& s) { s.color = color; });
}

void light_ripple_compute::set_color_array(const colour_gradient& gradient)
{
    change_settings([&](ripple_settings& s) { s.gradient = gradient; });
}
