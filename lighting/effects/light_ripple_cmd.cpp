/*
 * Turns key presses from two sources, the keyboard's reports and the companion app, into ripples
 * on the frame thread. Both sources are mapped to one packed grid position and meet in add_key(),
 * which seeds the ripple and gets frames going. The settings calls pass clamped values to the same
 * thread, and without a thread they send nothing.
 */
#include "lighting/effects/light_ripple_cmd.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_ripple_compute.h"

light_ripple_cmd::light_ripple_cmd(QObject* parent)
    : ripple_press_cmd(parent)
{
    if (!effect_layout_known(keyboard_layout_code))
        return;
    thread_ = new light_ripple_compute(keyboard_layout_code, this);
    attach_frame_thread(thread_);
}

colour_gradient light_ripple_cmd::ripple_color_compute(const colour_stop_arrays& stops)
{
    return gyrate_gradient(stops);
}

void light_ripple_cmd::set_ripple_mode(int mode, int speed, int brightness)
{
    qCDebug(lcEffects) << "set_ripple_mode()" << mode << speed << brightness;
    // Clamped before it is stored because add_key() derives the timer interval from it: a speed of
    // 5 would give 420 − 500 = −80 ms.
    speed_ = clamped_level(speed);
    if (thread_)
        thread_->set_mode(mode, speed_, clamped_level(brightness));
}

void light_ripple_cmd::set_ripple_color(int r, int g, int b)
{
    if (thread_)
        thread_->set_color(clamped_color({r, g, b}));
}

void light_ripple_cmd::set_ripple_color_array(const colour_stop_arrays& stops)
{
    if (thread_)
        thread_->set_color_array(ripple_color_compute(stops));
}

void light_ripple_cmd::mode_ripple(int byte, int bit)
{
    qCDebug(lcEffects) << "mode_ripple() " << byte << bit;
    const int position = key_table::ripple_from_led(keyboard_layout_code, report_led(byte, bit));
    qCDebug(lcEffects) << "key_code : " << position;
    add_key(position);
}

void light_ripple_cmd::mode_socket_ripple(int code)
{
    qCDebug(lcEffects) << "mode_socket_ripple" << code;
    add_key(key_table::ripple_from_led(keyboard_layout_code, companion_key_led(code)));
}

void light_ripple_cmd::add_key(int position)
{
    // The position packs row × 100 + column, so 312 is row 3, column 12. The no-key value must be
    // ruled out before it is split.
    if (position == ripple_none || !thread_)
        return;
    // A refused cell returns here, so it neither starts the timer nor asks for a frame.
    if (!thread_->add_key_to_compute(position / 100, position % 100))
        return;
    key_taken(frame_interval(speed_));
    // The ripple shows at once rather than at the next tick.
    frame_at_once();
}

void light_ripple_cmd::mode_ripple_stop()
{
    qCDebug(lcEffects) << "mode_ripple_stop()";
    stop_running();
}
