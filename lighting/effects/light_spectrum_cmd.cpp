/*
 * Runs Spectrum Cycling by passing settings to a frame thread and starting or stopping its timer.
 * Speed stays here because it only sets the interval, while brightness and fan link go to the
 * thread.
 */
#include "lighting/effects/light_spectrum_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_spectrum_compute.h"

light_spectrum_cmd::light_spectrum_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
{
    if (effect_layout_known(keyboard_layout_code)) {
        thread_ = new light_spectrum_compute(keyboard_layout_code, this);
        attach_frame_thread(thread_);
    }
}

void light_spectrum_cmd::mode_spectrum_set(bool link, int speed, int brightness)
{
    qCDebug(lcEffects) << "mode_spectrum_set()" << link << speed << brightness;
    speed_ = clamped_level(speed);
    if (thread_)
        thread_->mode_spectrum_set_color_and_mode(link, clamped_level(brightness));
}

void light_spectrum_cmd::mode_spectrum()
{
    qCDebug(lcEffects) << "mode_spectrum()";
    // With false, a new speed waits until the timer has been stopped: going from 0 to 4 keeps 95
    // ms, not 35, until then.
    start_running(frame_interval(speed_), false);
}

void light_spectrum_cmd::mode_spectrum_stop()
{
    qCDebug(lcEffects) << "mode_spectrum_stop()";
    stop_running();
}

void light_spectrum_cmd::play_fan(const effect_frame& frame)
{
    // A frame without a fan colour leaves the fans alone.
    if (frame.fan_full)
        emit cmd_change_vyro_full_color(frame.fan_full->r, frame.fan_full->g, frame.fan_full->b);
}
