#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"

#include <QCoreApplication>
#include <QSignalSpy>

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

// Waits until the frame a key press asked for at once has been received and
// sent on; call it before anything else handles events after the press.
inline bool receive_pressed_frame(light_threaded_effect_cmd* cmd)
{
    QSignalSpy finished(cmd, &light_effect_cmd::cmd_sand_finish_cmd);
    return finished.wait();
}
