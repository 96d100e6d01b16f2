/*
 * Computes the packets of one ripple frame. next() draws the fronts as they stand and moves them
 * afterwards, so a key pressed since the last frame is lit at its own cell before the ripple
 * spreads. The colour step belongs to the whole frame and walks through the gradient as frames
 * pass.
 */
#include "lighting/effects/ripple_frame.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/ripple_batch_writer.h"

namespace {

// ISO and JP refresh the whole keyboard every frame; US and KR send changes.
constexpr bool resends_all_keys[layout_count] = {false, true, true, false};

bool resends_all(int layout_code)
{
    return layout_code >= 0 && layout_code < layout_count && resends_all_keys[layout_code];
}

} // namespace

ripple_frame::ripple_frame(int layout_code)
    : layout_code_(layout_code)
    , resend_all_(resends_all(layout_code))
    , fronts_(ripple_columns(layout_code), resend_all_)
{
}

effect_frame ripple_frame::next(const ripple_settings& settings)
{
    qCDebug(lcEffects) << "light_ripple_compute_run()";
    effect_frame frame;
    render(frame, settings);
    fronts_.advance();
    // Past the last entry the step only has to stay "above 22" until the
    // next lit frame starts the gradient again.
    if (colour_step_ <= last_gradient_entry)
        ++colour_step_;
    return frame;
}

rgb_color ripple_frame::lit_color(const ripple_settings& settings)
{
    rgb_color base = settings.color;
    if (settings.mode == 1) {
        // After entry 22 the step stands at 23. The first lit cell of the next lit frame wraps it
        // to 0, and the other cells of that frame then share entry 0.
        if (colour_step_ > last_gradient_entry)
            colour_step_ = 0;
        base = settings.gradient.at(colour_step_);
    }
    return scaled_percent(base, frame_brightness_percent(clamped_level(settings.brightness)));
}

void ripple_frame::render(effect_frame& frame, const ripple_settings& settings)
{
    ripple_batch_writer writer(frame, layout_code_, entries_per_packet, true);
    for (int row = 0; row < grid_rows; ++row) {
        for (int column = 0; column < fronts_.columns(); ++column) {
            const int led = key_table::led_from_ripple(layout_code_, row, column);
            if (led == led_none)
                continue;
            // Being lit wins over being blackened: a cell shown in the last frame turns black only
            // if no seed or front holds it now.
            if (fronts_.lit(row, column))
                writer.add(led, lit_color(settings));
            else if (resend_all_ || fronts_.was_shown(row, column))
                writer.add(led, {});
        }
    }
    const bool partial = writer.pending() > 0;
    writer.send();
    if (resend_all_ && !partial)
        writer.finish();
}
