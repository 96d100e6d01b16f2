/*
 * Connects Wave's settings, start and stop to the shared gradient machinery, adding its own
 * gradient and the slower or faster pace used after a fan link pass. Settings are stored first and
 * take effect with mode_wave().
 */
#include "lighting/effects/light_wave_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_wave_compute.h"

#include <cmath>

light_wave_cmd::light_wave_cmd(QObject* parent)
    : light_gradient_effect_cmd(parent)
{
    if (effect_layout_known(keyboard_layout_code))
        attach_gradient_thread(new light_wave_compute(keyboard_layout_code, this));
}

colour_gradient light_wave_cmd::wave_color_compute(const colour_stop_arrays& stops)
{
    return wave_gradient(stops);
}

void light_wave_cmd::mode_wave_set(const colour_stop_arrays& stops, int direction, bool link,
                                   int speed, int brightness)
{
    qCDebug(lcEffects) << "mode_wave_set()" << direction;
    store(wave_color_compute(stops), direction, link, speed, brightness);
}

void light_wave_cmd::mode_wave()
{
    qCDebug(lcEffects) << "mode_wave()";
    start();
}

void light_wave_cmd::mode_wave_stop()
{
    qCDebug(lcEffects) << "mode_wave_stop()";
    stop_running();
}

int light_wave_cmd::change_link_interval(int speed)
{
    // Speed 0 gives 81 + 50 = 131 ms, speed 2 gives 59 and speed 4 gives 51.
    return static_cast<int>(std::pow(3.0, 4 - speed) + 50);
}

void light_wave_cmd::mode_wave_change_link()
{
    qCDebug(lcEffects) << "mode_wave_change_link()";
    // A pass reported after a stop must not start the timer again. During a run only the interval
    // changes; the run number stays, so frames on their way are still played.
    if (is_running())
        restart_timer(change_link_interval(speed()));
}

void light_wave_cmd::set_keyboard_view_color(const colour_stop_arrays& stops)
{
    qCDebug(lcEffects) << "set_keyboard_view_color()";
    set_preview(wave_color_compute(stops));
}
