/*
 * Keeps the settings of a gradient effect and runs its frame thread. store only records values;
 * start passes them to the thread and then starts the timer, so changed settings need both calls,
 * in that order. A frame's fan ring leaves through play_fan and qweqwe as a signal.
 */
#include "lighting/effects/light_gradient_effect_cmd.h"

#include "lighting/effects/effects_log.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/gradient_frame_thread.h"

light_gradient_effect_cmd::light_gradient_effect_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
{
    // Queued signal connections can carry only registered types, and the ring is passed as a
    // signal argument.
    qRegisterMetaType<fan_ring_colors>();
}

void light_gradient_effect_cmd::attach_gradient_thread(gradient_frame_thread_base* thread)
{
    thread_ = thread;
    attach_frame_thread(thread);
}

void light_gradient_effect_cmd::store(const colour_gradient& gradient, int direction, bool link,
                                      int speed, int brightness)
{
    gradient_ = gradient;
    direction_ = direction;
    link_ = link;
    // Clamping also bounds the timer: levels 0 to 4 keep frame_interval between 110 and 50 ms.
    speed_ = clamped_level(speed);
    brightness_ = clamped_level(brightness);
}

void light_gradient_effect_cmd::start()
{
    // The thread gets its settings before the timer starts, so the first tick already uses them.
    if (thread_)
        thread_->set_color_and_mode(gradient_, direction_, link_, brightness_);
    start_running(frame_interval(speed_), true);
}

void light_gradient_effect_cmd::set_preview(const colour_gradient& preview)
{
    if (thread_)
        thread_->set_keyboard_view_color(preview);
}

void light_gradient_effect_cmd::qweqwe(const fan_ring_colors& ring)
{
    qCDebug(lcEffects) << "qweqwe() " << ring.r[0] << ring.g[0] << ring.b[0];
    emit cmd_vyro_compute_color_sand_cmd(ring);
}

void light_gradient_effect_cmd::play_fan(const effect_frame& frame)
{
    // Frames without a ring emit nothing to the fans.
    if (frame.fan_ring)
        qweqwe(*frame.fan_ring);
}
