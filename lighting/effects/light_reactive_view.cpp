/*
 * Builds Reactive's panel from two constant tables, one of zone buttons and one for the speed
 * slider. The constructor keeps the row number and slider pointer it gets back, and the two
 * setters use them to show given settings.
 */
#include "lighting/effects/light_reactive_view.h"

#include <QSlider>

namespace {

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it unchanged, so these constants
// can be built before any translator is installed.
const panel_option_row zone_row{
    "reactive_change_function",
    { QT_TRANSLATE_NOOP("light_reactive_view", "ZONES"), { 38, 15, 60, 12 } },
    {
        { "effect_btn_full_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_reactive_view", "FULL"), { 229, 15, 100, 12 } } },
        { "effect_zones_customized_btn_function", 1, 1, { 343, 13 },
          { QT_TRANSLATE_NOOP("light_reactive_view", "CUSTOMIZED"), { 366, 15, 110, 12 } } },
        { "effect_zones_reserve_btn_function", 2, 2, { 207, 43 },
          { QT_TRANSLATE_NOOP("light_reactive_view", "RANDOM"), { 229, 45, 70, 15 } } },
    },
    0,
};

const panel_slider_row speed_row{
    "effect_time_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_reactive_view", "SPEED"), { 38, 75, 150, 12 } },
    { 250, 75 },
    { QT_TRANSLATE_NOOP("light_reactive_view", "SLOW"), { 207, 75, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_reactive_view", "FAST"), { 386, 75, 50, 12 } },
};

} // namespace

light_reactive_view::light_reactive_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    zone_row_ = add_option_row(zone_row);
    speed_slider_ = add_slider_row(speed_row);
}

void light_reactive_view::reactive_change_function(int zone)
{
    show_option(zone_row_, zone);
}

void light_reactive_view::set_speed_slider(int value)
{
    // QSlider clamps the value to its range and signals only a change, so setting the value
    // already shown sends nothing.
    speed_slider_->setValue(value);
}
