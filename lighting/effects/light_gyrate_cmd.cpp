/*
 * Puts Spiral Rainbow on top of the shared gradient command: it creates the frame thread for the
 * current layout and converts colour stops to a gradient before passing them on. mode_gyrate_set
 * has to come before mode_gyrate, which starts with whatever was stored last.
 */
#include "lighting/effects/light_gyrate_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_gyrate_compute.h"

light_gyrate_cmd::light_gyrate_cmd(QObject* parent)
    : light_gradient_effect_cmd(parent)
{
    if (keyboard_layout_code == 2 || keyboard_layout_code == 3)
        qCDebug(lcEffects) << "light_gyrate_cmd keyboard_layout : " << keyboard_layout_code;
    // An unknown layout gets no thread; the base class then skips handing over settings and
    // previews.
    if (effect_layout_known(keyboard_layout_code))
        attach_gradient_thread(new light_gyrate_compute(keyboard_layout_code, this));
}

colour_gradient light_gyrate_cmd::gyrate_color_compute(const colour_stop_arrays& stops)
{
    return gyrate_gradient(stops);
}

void light_gyrate_cmd::mode_gyrate_set(const colour_stop_arrays& stops, int direction, bool link,
                                       int speed, int brightness)
{
    qCDebug(lcEffects) << "mode_gyrate_set()" << direction;
    // Stored only: a running effect keeps its old settings until the next mode_gyrate.
    store(gyrate_color_compute(stops), direction, link, speed, brightness);
}

void light_gyrate_cmd::mode_gyrate()
{
    qCDebug(lcEffects) << "mode_gyrate()";
    start();
}

void light_gyrate_cmd::mode_gyrate_stop()
{
    qCDebug(lcEffects) << "mode_gyrate_stop()";
    stop_running();
}

void light_gyrate_cmd::mode_gyrate_change_link()
{
    qCDebug(lcEffects) << "mode_gyrate_change_link()";
}

void light_gyrate_cmd::set_keyboard_view_color(const colour_stop_arrays& stops)
{
    qCDebug(lcEffects) << "set_keyboard_view_color()";
    // Uses the same conversion as mode_gyrate_set, so the preview and the applied effect get the
    // same gradient from the same stops.
    set_preview(gyrate_color_compute(stops));
}
