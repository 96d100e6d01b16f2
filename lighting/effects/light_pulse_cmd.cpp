/*
 * A thin layer over pulse_frame: the setters write into frame_, and mode_plus takes the next frame
 * from it and sends it. The layout is read once, at construction.
 */
#include "lighting/effects/light_pulse_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effects_log.h"

light_pulse_cmd::light_pulse_cmd(QObject* parent)
    : light_effect_cmd(parent)
    , frame_(keyboard_layout_code)
{
}

void light_pulse_cmd::mode_plus_set(int r, int g, int b, bool link, int mode)
{
    qCDebug(lcEffects) << "mode_plus_set()" << r << g << b << link << mode;
    frame_.set({r, g, b}, link, mode);
}

void light_pulse_cmd::set_keyboard_view_color(int r, int g, int b)
{
    qCDebug(lcEffects) << "set_keyboard_view_color()";
    frame_.set_preview_color({r, g, b});
}

void light_pulse_cmd::set_plus_customized_color(const key_color_table& colors)
{
    qCDebug(lcEffects) << "set_plus_customized_color()";
    frame_.set_custom_colors(colors);
}

void light_pulse_cmd::mode_plus()
{
    // A single call to next() supplies both fans and keys, which keeps them at the same step of
    // the breath.
    const effect_frame frame = frame_.next();
    // Empty on frames without a fan colour; no signal goes out then.
    if (frame.fan_full)
        emit cmd_change_vyro_all_color(frame.fan_full->r, frame.fan_full->g, frame.fan_full->b);
    play_frame(frame);
}
