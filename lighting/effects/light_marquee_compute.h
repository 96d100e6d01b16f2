#pragma once

#include "lighting/effects/marquee_frame.h"
#include "lighting/effects/restarting_frame_thread.h"

// Snake Marquee's frame thread for one layout: one comet step per tick.
class light_marquee_compute : public restarting_frame_thread<marquee_frame, marquee_settings>
{
public:
    using restarting_frame_thread::restarting_frame_thread;

    // The settings of a new run; its first frame starts a fresh pass at the
    // near end.
    void set_marquee_color(const marquee_settings& settings) { restart_with(settings); }
};
