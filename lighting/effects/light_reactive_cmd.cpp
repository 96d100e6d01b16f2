/*
 * Turns key presses, from key reports or from the companion app, into fades. Both sources are
 * first mapped to an LED, then to a grid position, and meet in add_key, which asks the frame
 * thread for the key's light and passes it to key_taken with the frame interval.
 */
#include "lighting/effects/light_reactive_cmd.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_reactive_compute.h"

light_reactive_cmd::light_reactive_cmd(QObject* parent)
    : ripple_press_cmd(parent)
{
    if (!effect_layout_known(keyboard_layout_code))
        return;
    thread_ = new light_reactive_compute(keyboard_layout_code, this);
    attach_frame_thread(thread_);
}

void light_reactive_cmd::set_reactive_mode(int mode, int r, int g, int b, int speed,
                                           int brightness, bool link)
{
    qCDebug(lcEffects) << "set_reactive_mode()" << mode << speed << brightness;
    // Kept here because the speed only sets the timer interval, which add_key reads at each press;
    // the other settings go to the thread. Unclamped, a speed of 5 would give 440 − 500 = −60 ms.
    speed_ = clamped_level(speed);
    if (thread_)
        thread_->set_reactive_compute(mode, clamped_color({r, g, b}), clamped_level(brightness), link);
}

void light_reactive_cmd::set_reactive_customized_color(const key_color_table& colors)
{
    qCDebug(lcEffects) << "set_reactive_customized_color()";
    if (thread_)
        thread_->set_customized_color(colors);
}

void light_reactive_cmd::mode_reactive(int byte, int bit)
{
    qCDebug(lcEffects) << "mode_reactive() " << byte << bit;
    // Byte 2, bit 3 is LED 2 × 8 + 3 = 19, which the layout's table turns into a grid position.
    const int position = key_table::ripple_from_led(keyboard_layout_code, report_led(byte, bit));
    qCDebug(lcEffects) << "key_code : " << position;
    add_key(position);
}

void light_reactive_cmd::mode_socket_reactive(int code)
{
    qCDebug(lcEffects) << "mode_socket_reactive" << code;
    add_key(key_table::ripple_from_led(keyboard_layout_code, companion_key_led(code)));
}

void light_reactive_cmd::add_key(int position)
{
    // ripple_none is no position and must be caught before the split below.
    if (position == ripple_none || !thread_)
        return;
    // A position packs row × 100 + column: 312 is row 3, column 12.
    key_taken(thread_->add_key_to_compute(position / 100, position % 100), frame_interval(speed_));
}

void light_reactive_cmd::mode_reactive_stop()
{
    qCDebug(lcEffects) << "mode_reactive_stop()";
    stop_running();
}
