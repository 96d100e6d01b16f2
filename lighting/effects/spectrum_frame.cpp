/*
 * Moves one colour a step around the wheel per frame and writes it, scaled to the brightness, for
 * the whole keyboard.
 */
#include "lighting/effects/spectrum_frame.h"

#include "lighting/effects/effect_layout.h"

spectrum_frame::spectrum_frame(int layout_code)
    : layout_code_(layout_code)
{
}

rgb_color spectrum_frame::step_wheel(rgb_color c)
{
    constexpr int step = 5;
    // The channel at 255 picks the leg of the wheel. The equality tests hit because 255 is 51
    // steps of 5 and the wheel starts at (255, 0, 0); a channel off the multiples of 5 could miss
    // them.
    if (c.r == 255) {
        if (c.b > 0)
            c.b -= step;
        else if (c.g == 255)
            c.r = 255 - step;
        else
            c.g += step;
    } else if (c.g == 255) {
        if (c.r > 0)
            c.r -= step;
        else if (c.b == 255)
            c.g = 255 - step;
        else
            c.b += step;
    } else if (c.b == 255) {
        if (c.g > 0)
            c.g -= step;
        else
            c.r += step;
    }
    return c;
}

effect_frame spectrum_frame::next(int brightness, bool link)
{
    wheel_ = step_wheel(wheel_);
    const rgb_color shown = scaled_percent(wheel_, frame_brightness_percent(brightness));

    effect_frame frame;
    frame.preview_all = shown;
    frame_writer out(frame, layout_code_);
    for (int key : effect_lit_keys(layout_code_))
        out.entry(key, shown);
    out.send();
    out.finish();
    if (link)
        frame.fan_full = shown;
    return frame;
}
