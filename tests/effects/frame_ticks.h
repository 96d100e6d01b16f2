#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"

#include <QCoreApplication>

// Driving a command object's frame thread by hand, one timer tick at a time,
// instead of waiting for its timer.

// One tick: its frame is computed on the frame thread and waits in the
// queue, not yet received by the command object.
inline void compute_one_frame(light_threaded_effect_cmd* cmd)
{
    cmd->frame_tick();
}

// One tick whose frame the command object has received and sent on.
inline void run_one_frame(light_threaded_effect_cmd* cmd)
{
    compute_one_frame(cmd);
    QCoreApplication::processEvents();
}
