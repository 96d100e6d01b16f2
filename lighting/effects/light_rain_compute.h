#pragma once

#include "lighting/effects/rain_frame.h"
#include "lighting/effects/restarting_frame_thread.h"

// Randrop's frame thread: one 10 ms tick at a time; most ticks only count
// down to the next frame.
class light_rain_compute : public restarting_frame_thread<rain_frame, rain_settings>
{
public:
    using restarting_frame_thread::restarting_frame_thread;

    // Settings for the following ticks, taken by the next tick together with
    // a fresh countdown.
    void set_rain_mode(const rain_settings& settings) { restart_with(settings); }
};
