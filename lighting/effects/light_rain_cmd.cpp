/*
 * Passes Randrop's settings straight to the frame thread and controls the tick timer. No settings
 * are kept here, so without a thread, on an unknown layout, they are dropped.
 */
#include "lighting/effects/light_rain_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_rain_compute.h"

light_rain_cmd::light_rain_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
{
    if (effect_layout_known(keyboard_layout_code)) {
        thread_ = new light_rain_compute(keyboard_layout_code, this);
        attach_frame_thread(thread_);
    }
}

void light_rain_cmd::set_rain_mode(int zone, int r, int g, int b, int speed, int brightness,
                                   bool link)
{
    qCDebug(lcEffects) << "set_rain_mode()" << zone << r << g << b << speed << brightness << link;
    if (!thread_)
        return;
    rain_settings settings;
    settings.zone = zone;
    settings.color = clamped_color({r, g, b});
    // The clamp keeps the countdown of 21 − 5 × speed ticks positive: speed 4 gives 1 tick, while
    // 5 would give −4.
    settings.speed = clamped_level(speed);
    settings.brightness = clamped_level(brightness);
    settings.link = link;
    thread_->set_rain_mode(settings);
    // The frame thread sleeps until the frame the old countdown was due at;
    // the next tick wakes it to take the new one.
    if (timer_active())
        restart_timer(tick_interval);
}

void light_rain_cmd::mode_rain()
{
    qCDebug(lcEffects) << "mode_rain()";
    // The tick is the same at every speed, as the speed acts through the countdown: a frame comes
    // every 21 × 10 = 210 ms at speed 0 and every 10 ms at speed 4.
    start_running(tick_interval, false);
}

void light_rain_cmd::mode_rain_stop()
{
    qCDebug(lcEffects) << "mode_rain_stop()";
    stop_running();
}
