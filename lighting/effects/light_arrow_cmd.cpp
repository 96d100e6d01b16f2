/*
 * Turns key presses into Flow comets. A key report or a companion-app code becomes a position on
 * the Flow grid, add_key splits that into row and column for the frame thread, and the frame the
 * thread returns goes to key_taken with the interval for the current speed. Settings are clamped
 * before they reach the thread.
 */
#include "lighting/effects/light_arrow_cmd.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_arrow_compute.h"
#include "lighting/effects/light_ripple_cmd.h"

light_arrow_cmd::light_arrow_cmd(QObject* parent)
    : ripple_press_cmd(parent)
{
    // Returning here leaves thread_ null, which is why the setters and add_key test it.
    if (!effect_layout_known(keyboard_layout_code))
        return;
    thread_ = new light_arrow_compute(keyboard_layout_code, this);
    attach_frame_thread(thread_);
}

void light_arrow_cmd::set_arrow_mode(int mode, int speed, int brightness)
{
    qCDebug(lcEffects) << "set_arrow_mode()" << mode << speed << brightness;
    // Kept here as well as in the thread because add_key derives the timer interval from it; an
    // unclamped 5 would give 220 − 250 = −30 ms.
    speed_ = clamped_level(speed);
    if (thread_)
        thread_->set_mode(mode, speed_, clamped_level(brightness));
}

void light_arrow_cmd::set_arrow_color(int r, int g, int b)
{
    if (thread_)
        thread_->set_color(clamped_color({r, g, b}));
}

void light_arrow_cmd::set_arrow_color_array(const colour_stop_arrays& stops)
{
    if (thread_)
        thread_->set_color_array(light_ripple_cmd::ripple_color_compute(stops));
}

void light_arrow_cmd::mode_arrow(int byte, int bit)
{
    qCDebug(lcEffects) << "mode_arrow() " << byte << bit;
    const int position = key_table::arrow_from_led(keyboard_layout_code, report_led(byte, bit));
    qCDebug(lcEffects) << "key_code : " << position;
    add_key(position);
}

void light_arrow_cmd::mode_socket_arrow(int code)
{
    qCDebug(lcEffects) << "mode_socket_arrow" << code;
    add_key(key_table::arrow_from_led(keyboard_layout_code, companion_key_led(code)));
}

void light_arrow_cmd::add_key(int position)
{
    // pos_none has to be caught before the split below, which would turn it into a row and column.
    // A valid position is row × 100 + column: 305 is row 3, column 5.
    if (position == pos_none || !thread_)
        return;
    qCDebug(lcEffects) << "mode_arrow_key_code()" << position / 100;
    key_taken(thread_->add_key_to_compute(position / 100, position % 100), frame_interval(speed_));
}

void light_arrow_cmd::mode_arrow_stop()
{
    qCDebug(lcEffects) << "mode_arrow_stop()";
    stop_running();
}
