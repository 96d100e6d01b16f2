/*
 * Writes GUI changes into the shared settings, which compute_frame reads through settings() for
 * its next frame.
 */
#include "lighting/effects/gradient_frame_thread.h"

void gradient_frame_thread_base::set_color_and_mode(const colour_gradient& gradient,
                                                    int direction, bool link, int brightness)
{
    settings_.update([&](gradient_settings& s) {
        s.gradient = gradient;
        // Replaces any picture-only colours that set_keyboard_view_color left behind.
        s.preview = gradient;
        s.direction = direction;
        s.link = link;
        s.brightness = brightness;
    });
}

void gradient_frame_thread_base::set_keyboard_view_color(const colour_gradient& preview)
{
    settings_.update([&](gradient_settings& s) { s.preview = preview; });
}
