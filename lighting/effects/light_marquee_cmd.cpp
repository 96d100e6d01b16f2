/*
 * Keeps the marquee's settings on the GUI side and turns them into one marquee_settings value when
 * a run starts. set_marquee_mode only stores them; mode_marquee hands them to the frame thread and
 * starts the timer. The thread is created just for a known layout, so the hand-over checks it for
 * null.
 */
#include "lighting/effects/light_marquee_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_random.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_marquee_compute.h"

light_marquee_cmd::light_marquee_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
{
    if (effect_layout_known(keyboard_layout_code)) {
        thread_ = new light_marquee_compute(keyboard_layout_code, this);
        attach_frame_thread(thread_);
    }
}

void light_marquee_cmd::set_marquee_mode(int zone, int direction, bool link, int speed,
                                         int brightness, int r, int g, int b)
{
    qCDebug(lcEffects) << "set_marquee_mode()" << zone << direction << link << speed
                       << brightness << r << g << b;
    zone_ = zone;
    direction_ = direction;
    link_ = link;
    // Clamped before it is kept, because frame_interval has no bound of its own: a speed of 5
    // would give 325 − 75 × 5 = −50 ms.
    speed_ = clamped_level(speed);
    brightness_ = clamped_level(brightness);
    color_ = clamped_color({r, g, b});
}

void light_marquee_cmd::mode_marquee()
{
    qCDebug(lcEffects) << "mode_marquee()";
    // Has to be asked before start_running, which makes the timer active; asked afterwards, a new
    // run would never receive its settings.
    if (!timer_active())
        mode_light_marquee_set_color();
    start_running(frame_interval(speed_), false);
}

void light_marquee_cmd::mode_marquee_stop()
{
    qCDebug(lcEffects) << "mode_marquee_stop()";
    stop_running();
}

void light_marquee_cmd::mode_marquee_vyro_stop()
{
    qCDebug(lcEffects) << "mode_marquee_vyro_stop()";
    stop_running();
}

void light_marquee_cmd::mode_light_marquee_set_color()
{
    // Zone 0 takes the stored colour and any other zone a random one, drawn once per hand-over.
    const rgb_color pass = zone_ == 0 ? color_ : random_effect_color();
    qCDebug(lcEffects) << "mode_light_marquee_set_color()" << pass.r << pass.g << pass.b;
    if (!thread_)
        return;
    marquee_settings settings;
    settings.zone = zone_;
    settings.direction = direction_;
    settings.color = marquee_frame::scaled_by_brightness(pass, brightness_);
    settings.brightness = brightness_;
    settings.link = link_;
    thread_->set_marquee_color(settings);
}
