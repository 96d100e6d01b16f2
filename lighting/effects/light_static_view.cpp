/*
 * Builds Static's panel from constant tables: two zone buttons, a brightness slider and the fan
 * link row. The zone row's number and the slider pointer are kept for the setters, which show
 * given settings.
 */
#include "lighting/effects/light_static_view.h"

#include <QSlider>

namespace {

// Both numbers of an option are equal here, so the zone a button stands for is also the number
// that lights it: 1 is CUSTOMIZED in either role.
const panel_option_row zone_row{
    "static_change_function",
    { QT_TRANSLATE_NOOP("light_static_view", "ZONES"), { 38, 15, 42, 12 } },
    {
        { "effect_btn_full_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_static_view", "FULL"), { 229, 15, 100, 12 } },
          "static_effect_btn_full_function" },
        { "effect_btn_customized_function", 1, 1, { 343, 13 },
          { QT_TRANSLATE_NOOP("light_static_view", "CUSTOMIZED"), { 366, 15, 110, 15 } },
          "static_effect_btn_customized_function" },
    },
    0,
};

const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_static_view", "BRIGHTNESS"), { 38, 49, 80, 15 } },
    { 250, 49 },
    { QT_TRANSLATE_NOOP("light_static_view", "LOW"), { 207, 49, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_static_view", "BRIGHT"), { 386, 49, 80, 15 } },
};

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_static_view", "ZQ RGB SYNC"), { 38, 180, 200, 12 } };

} // namespace

light_static_view::light_static_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    zone_row_ = add_option_row(zone_row);
    brightness_slider_ = add_slider_row(brightness_row);
    // Added without keeping its number, because static_change_function() addresses the zone row
    // alone.
    add_option_row(fan_link_row(fan_caption));
}

void light_static_view::static_change_function(int zone)
{
    show_option(zone_row_, zone);
}

void light_static_view::set_brightness_slider(int value)
{
    // Out-of-range values end at the nearest slider limit.
    brightness_slider_->setValue(value);
}
