/*
 * Carries calls from light_reactive_cmd into the frame thread's data. Settings are changed through
 * change_settings and the frame is reached only inside with_frame.
 */
#include "lighting/effects/light_reactive_compute.h"

#include "lighting/effects/effects_log.h"

#include <QThread>

std::optional<effect_frame> light_reactive_compute::add_key_to_compute(int row, int column)
{
    qCDebug(lcEffects) << "light_reactive_compute_add_key_to_compute()" << row << column
                       << " GetCurrentThreadId : " << QThread::currentThreadId();
    const reactive_settings now = settings();
    // The key's light is returned so that it can be shown at once; at speed 0 the next tick may be
    // 440 ms away.
    return with_frame([&](reactive_frame& frame) { return frame.press(row, column, now); });
}

void light_reactive_compute::set_reactive_compute(int mode, rgb_color color, int brightness, bool link)
{
    qCDebug(lcEffects) << "set_reactive_compute()" << mode << brightness << link;
    change_settings([&](reactive_settings& s) {
        s.mode = mode;
        s.color = color;
        s.brightness = brightness;
        s.link = link;
    });
    // Comes after the settings change, so that a frame made between the two steps already uses the
    // new settings.
    with_frame([](reactive_frame& frame) { frame.clear_colors(); });
}

void light_reactive_compute::set_customized_color(const key_color_table& colors)
{
    qCDebug(lcEffects) << "set_customized_color()";
    with_frame([&](reactive_frame& frame) { frame.set_customized_color(colors); });
}
