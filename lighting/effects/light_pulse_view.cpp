/*
 * Builds the Pulse panel from a zone row, a speed slider and the fan link row. The zone row's
 * index and the slider's pointer are kept so that the two setters can update them.
 */
#include "lighting/effects/light_pulse_view.h"

#include <QSlider>

namespace {

// The three buttons do not fit on one line, so CUSTOMIZED sits below FULL at the same x, 207. FULL
// and RANDOM carry one more string after the caption; CUSTOMIZED leaves it out and gets the
// field's default.
const panel_option_row zone_row{
    "plus_change_function",
    { QT_TRANSLATE_NOOP("light_pulse_view", "ZONES"), { 38, 15, 42, 12 } },
    {
        { "effect_btn_full_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_pulse_view", "FULL"), { 229, 15, 100, 12 } },
          "static_effect_btn_full_function" },
        { "effect_btn_random_function", 1, 1, { 343, 13 },
          { QT_TRANSLATE_NOOP("light_pulse_view", "RANDOM"), { 366, 15, 80, 15 } },
          "static_effect_btn_customized_function" },
        { "effect_btn_customized_function", 2, 2, { 207, 45 },
          { QT_TRANSLATE_NOOP("light_pulse_view", "CUSTOMIZED"), { 229, 47, 120, 12 } } },
    },
    0,
};

// Speed runs from SLOW to FAST while the timer interval falls: light_pulse_cmd::frame_interval
// gives 95 ms for 0 and 95 − 15 × 4 = 35 ms for 4.
const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_pulse_view", "SPEED"), { 38, 79, 150, 12 } },
    { 250, 79 },
    { QT_TRANSLATE_NOOP("light_pulse_view", "SLOW"), { 207, 79, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_pulse_view", "FAST"), { 386, 79, 50, 12 } },
};

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_pulse_view", "ZQ RGB SYNC"), { 38, 180, 200, 12 } };

} // namespace

light_pulse_view::light_pulse_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 960, 620 })
{
    zone_row_ = add_option_row(zone_row);
    speed_slider_ = add_slider_row(speed_row);
    add_option_row(fan_link_row(fan_caption));
}

void light_pulse_view::plus_change_function(int zone)
{
    show_option(zone_row_, zone);
}

void light_pulse_view::set_speed_slider(int value)
{
    speed_slider_->setValue(value);
}
