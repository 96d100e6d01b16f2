#pragma once

#include "lighting/effects/gradient_frame_thread.h"
#include "lighting/effects/gyrate_frame.h"

// Spiral Rainbow's frame thread for one layout: one frame per tick.
class light_gyrate_compute : public gradient_frame_thread<gyrate_frame>
{
public:
    using gradient_frame_thread::gradient_frame_thread;
};
