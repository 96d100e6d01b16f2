/*
 * Builds the Randrop panel from three constant tables: zone, speed and brightness. The constructor
 * adds the rows and keeps a handle to each, an index for the zone row and pointers for the
 * sliders, which the setters use to show given settings.
 */
#include "lighting/effects/light_rain_view.h"

#include <QSlider>

namespace {

// Code and lighting value are the same number for both buttons, so rain_change_function takes 0
// for FULL and 1 for RANDOM.
const panel_option_row zone_row{
    "rain_change_function",
    { QT_TRANSLATE_NOOP("light_rain_view", "ZONE"), { 38, 15, 60, 12 } },
    {
        { "effect_btn_full_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_rain_view", "FULL"), { 229, 15, 100, 12 } } },
        { "effect_zones_random_btn_function", 1, 1, { 343, 15 },
          { QT_TRANSLATE_NOOP("light_rain_view", "RANDOM"), { 366, 15, 70, 15 } } },
    },
    0,
};

// The caption, the slider and both end labels have separate positions but share y 49, so moving
// the row means changing all four. The brightness row does the same at y 81.
const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_rain_view", "SPEED"), { 38, 49, 150, 12 } },
    { 250, 49 },
    { QT_TRANSLATE_NOOP("light_rain_view", "SLOW"), { 207, 49, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_rain_view", "FAST"), { 386, 49, 50, 15 } },
};

const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_rain_view", "BRIGHTNESS"), { 38, 81, 80, 15 } },
    { 250, 81 },
    { QT_TRANSLATE_NOOP("light_rain_view", "LOW"), { 207, 81, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_rain_view", "BRIGHT"), { 386, 81, 80, 15 } },
};

} // namespace

light_rain_view::light_rain_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    zone_row_ = add_option_row(zone_row);
    speed_slider_ = add_slider_row(speed_row);
    brightness_slider_ = add_slider_row(brightness_row);
}

void light_rain_view::rain_change_function(int zone)
{
    show_option(zone_row_, zone);
}

void light_rain_view::set_speed_slider(int value)
{
    speed_slider_->setValue(value);
}

void light_rain_view::set_brightness_slider(int value)
{
    brightness_slider_->setValue(value);
}
