#pragma once

#include "lighting/effects/hello_zq_frame.h"
#include "lighting/effects/restarting_frame_thread.h"

// The demonstration's frame thread: one frame of the current stage per tick.
class light_hello_zq_compute : public restarting_frame_thread<hello_zq_frame, colour_gradient>
{
public:
    using restarting_frame_thread::restarting_frame_thread;

    // The gradient of a new show; its first frame is stage 0's first.
    void set_color_array(const colour_gradient& gradient) { restart_with(gradient); }
};
