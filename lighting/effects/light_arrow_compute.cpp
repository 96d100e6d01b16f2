/*
 * Hands presses and settings to the Flow frame through the base class's with_frame and
 * change_settings. For an accepted press it also builds the single-key frame that lights the key
 * at once, without waiting for a tick.
 */
#include "lighting/effects/light_arrow_compute.h"

#include "layouts/key_table.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/ripple_batch_writer.h"

#include <QThread>

std::optional<effect_frame> light_arrow_compute::add_key_to_compute(int row, int column)
{
    qCDebug(lcEffects) << "add_key_to_compute()" << row << column << QThread::currentThreadId();
    // A cell the frame refuses ends here, before the LED lookup, so the caller gets no frame to
    // send.
    if (!with_frame([&](flow_frame& frame) { return frame.press(row, column); }))
        return std::nullopt;
    const int led = key_table::led_from_arrow(layout_code(), row, column);
    const rgb_color color = flow_frame::stage_color(settings(), flow_frame::head_stage);
    return ripple_batch_writer::single_key(layout_code(), led, color);
}

void light_arrow_compute::set_mode(int mode, int speed, int brightness)
{
    // Only these three fields change; the fixed colour and the gradient stay stored, so switching
    // zones needs neither sent again.
    change_settings([&](flow_settings& s) {
        s.mode = mode;
        s.speed = speed;
        s.brightness = brightness;
    });
}

void light_arrow_compute::set_color(rgb_color color)
{
    change_settings([&](flow_settings& s) { s.color = color; });
}

void light_arrow_compute::set_color_array(const colour_gradient& gradient)
{
    change_settings([&](flow_settings& s) { s.gradient = gradient; });
}
