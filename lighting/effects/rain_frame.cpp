#include "lighting/effects/rain_frame.h"

#include "lighting/effects/effect_random.h"
#include "lighting/effects/marquee_path.h"

rain_frame::rain_frame(int layout_code)
    : layout_code_(layout_code)
    , drops_(marquee_step_count(layout_code))
{
}

void rain_frame::start(const rain_settings& settings)
{
    settings_ = settings;
    countdown_ = countdown_start;
    drops_.clear_colors();
}

effect_frame rain_frame::next()
{
    if (countdown_ != frame_countdown()) {
        --countdown_;
        return {};
    }
    countdown_ = countdown_start;
    return drop_frame();
}

void rain_frame::pass_ticks(int ticks)
{
    for (int t = 0; t < ticks; ++t)
        next();
}

// The drop falls on a step of the path, so on a real key of the layout;
// several packets of 15 entries carry the drops, and one flush ends the frame.
effect_frame rain_frame::drop_frame()
{
    effect_frame frame;
    if (drops_.size() == 0)
        return frame;
    const int step = random_below(drops_.size());
    drops_.drop(step, settings_.zone == 0 ? settings_.color : random_effect_color());
    frame_writer out(frame, layout_code_);
    for (const rain_drops::light& light : drops_.fall(settings_.brightness * 25))
        marquee_light_key(out, layout_code_, marquee_step_key(layout_code_, light.position),
                          light.color);
    out.send();
    out.finish();
    return frame;
}
