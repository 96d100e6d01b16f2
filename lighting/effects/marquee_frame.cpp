/*
 * Turns the comet's moves into packets: each light's path step becomes a key and its level a share
 * of the pass colour. The stored settings are also running state, because next overwrites their
 * colour between passes and start puts a given one back.
 */
#include "lighting/effects/marquee_frame.h"

#include "lighting/effects/effect_random.h"
#include "lighting/effects/marquee_path.h"

marquee_frame::marquee_frame(int layout_code)
    : layout_code_(layout_code)
    , comet_(marquee_step_count(layout_code))
{
}

void marquee_frame::start(const marquee_settings& settings)
{
    settings_ = settings;
    comet_.restart();
}

effect_frame marquee_frame::next()
{
    effect_frame frame;
    const marquee_comet::frame comet = comet_.step(settings_.direction);
    if (comet.lights.empty())
        return frame;
    frame_writer out(frame, layout_code_);
    for (const marquee_comet::light& light : comet.lights)
        marquee_light_key(out, layout_code_, marquee_step_key(layout_code_, light.step),
                          level_color(settings_.color, light.level));
    out.send();
    out.finish();
    // Chosen after the lights are written, so the frame that ends a pass still shows the old
    // colour.
    if (comet.pass_ended && settings_.zone != 0)
        settings_.color = scaled_by_brightness(random_effect_color(), settings_.brightness);
    return frame;
}

rgb_color marquee_frame::scaled_by_brightness(rgb_color color, int brightness)
{
    return scaled_percent(color, brightness * 25);
}

rgb_color marquee_frame::level_color(rgb_color pass, int level)
{
    return scaled_percent(pass, level * 10);
}
