#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame_thread.h"

// The frame thread of a gradient effect (Wave, Spiral Rainbow): keeps the
// settings the GUI thread gives it for the frames to take.
class gradient_frame_thread_base : public effect_frame_thread
{
public:
    using effect_frame_thread::effect_frame_thread;

    // New colours and settings for the following frames; the picture shows
    // the new colours too.
    void set_color_and_mode(const colour_gradient& gradient, int direction, bool link,
                            int brightness);

    // Colours for the picture only, until the next set_color_and_mode.
    void set_keyboard_view_color(const colour_gradient& preview);

protected:
    gradient_settings settings() const { return settings_.get(); }

private:
    settings_snapshot<gradient_settings> settings_;
};

// `Frame` is the effect's frame computation (wave_frame, gyrate_frame), owned
// by the frame thread.
template <class Frame>
class gradient_frame_thread : public gradient_frame_thread_base
{
public:
    gradient_frame_thread(int layout_code, QObject* parent)
        : gradient_frame_thread_base(parent)
        , frame_(layout_code)
    {
    }

protected:
    effect_frame compute_frame() override { return frame_.next(settings()); }

private:
    Frame frame_;
};
