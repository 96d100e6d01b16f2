#pragma once

#include "lighting/effects/rain_frame.h"
#include "lighting/effects/restarting_frame_thread.h"

// Randrop's frame thread: it wakes only for the ticks that make a frame, and
// passes the countdown ticks in between on waking.
class light_rain_compute : public restarting_frame_thread<rain_frame, rain_settings>
{
public:
    using restarting_frame_thread::restarting_frame_thread;

    // Settings for the following ticks, taken by the next tick together with
    // a fresh countdown.
    void set_rain_mode(const rain_settings& settings) { restart_with(settings); }

protected:
    int ticks_to_next_frame() const override { return frame().ticks_to_next_frame(); }
    // The countdown of the settings it was armed for: new settings are taken
    // by the tick that wakes the thread.
    void pass_ticks(int ticks) override { frame().pass_ticks(ticks); }
};
