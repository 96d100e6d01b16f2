#pragma once

#include "lighting/effects/gradient_frame_thread.h"
#include "lighting/effects/wave_frame.h"

// Wave's frame thread for one layout: one Wave frame per tick.
class light_wave_compute : public gradient_frame_thread<wave_frame>
{
public:
    using gradient_frame_thread::gradient_frame_thread;
};
