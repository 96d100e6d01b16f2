/*
 * Draws the breath at the current level and only then moves the level, so a change of level shows
 * one frame later. FULL and RANDOM share one path with a single colour for all keys; CUSTOMIZED
 * reads the stored table instead.
 */
#include "lighting/effects/pulse_frame.h"

#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_random.h"

namespace {

constexpr int level_step = 2;
constexpr int top_level = 100;

} // namespace

pulse_frame::pulse_frame(int layout_code)
    : layout_code_(layout_code)
{
}

void pulse_frame::set(rgb_color color, bool link, int mode)
{
    // Must be set before the colour is picked, since pick_random_color reads it to decide whether
    // the preview follows.
    mode_ = mode;
    if (mode == full) {
        color_ = clamped_color(color);
        preview_ = color_;
    } else {
        pick_random_color();
    }
    link_ = link;
}

effect_frame pulse_frame::next()
{
    effect_frame frame;
    if (mode_ == customized)
        customized_frame(frame);
    else
        full_frame(frame);
    step_level();
    return frame;
}

void pulse_frame::full_frame(effect_frame& frame) const
{
    frame.preview_all = scaled_percent(preview_, level_);
    // Scaled apart from the preview, which set_preview_color can change on its own.
    const rgb_color shown = scaled_percent(color_, level_);
    if (link_)
        frame.fan_full = shown;
    frame_writer out(frame, layout_code_);
    for (int key : effect_lit_keys(layout_code_))
        out.key(key, shown);
    out.send();
    out.finish();
}

// The stored colours as they are, without brightness; black keys are left
// out, and no picture-wide colour and no fan colour are sent.
void pulse_frame::customized_frame(effect_frame& frame) const
{
    frame_writer out(frame, layout_code_);
    for (int key : effect_lit_keys(layout_code_)) {
        const rgb_color stored = custom_.at(key);
        if (stored != rgb_color{})
            out.key(key, scaled_percent(stored, level_));
    }
    out.send();
    out.finish();
}

void pulse_frame::step_level()
{
    if (rising_) {
        // At an end only the direction turns and the level stays, which shows 100 and 0 twice: 2,
        // 0, 0, 2.
        if (level_ >= top_level)
            rising_ = false;
        else
            level_ += level_step;
    } else if (level_ <= 0) {
        rising_ = true;
        // The level is 0 here, so the colour changes while the keys are black.
        if (mode_ == random)
            pick_random_color();
    } else {
        level_ -= level_step;
    }
}

// A random colour is used at full strength, not scaled by brightness.
void pulse_frame::pick_random_color()
{
    color_ = random_effect_color();
    if (mode_ == random)
        preview_ = color_;
}
