/*
 * Builds the Snake Marquee panel from constant row tables and keeps what is needed to update it
 * later. Option rows are addressed by the index add_option_row returns, sliders by pointer. A
 * button's or slider's code leaves through send_setting_code, while the public setters go the
 * other way and bring the widgets in line with given settings.
 */
#include "lighting/effects/light_marquee_view.h"

#include <QSlider>

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, which
// suits a constant built before any translator is installed. Its context has to match the one used
// when the text is looked up.
const panel_option_row zone_row{
    "marquee_change_function",
    { QT_TRANSLATE_NOOP("light_marquee_view", "ZONES"), { 38, 15, 42, 12 } },
    {
        { "effect_zones_full_btn_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_marquee_view", "FULL"), { 229, 15, 100, 12 } } },
        { "effect_zones_random_btn_function", 1, 1, { 343, 13 },
          { QT_TRANSLATE_NOOP("light_marquee_view", "RANDOM"), { 366, 15, 80, 15 } } },
    },
    0,
};

// The two numbers after a button's name are the code it sends and the value that lights it. DOWN
// sends 11 but is lit by marquee_change_direction_function(1). In the zone row both numbers are
// equal.
const panel_option_row direction_row{
    "marquee_change_direction_function",
    { QT_TRANSLATE_NOOP("light_marquee_view", "DIRECTION"), { 38, 47, 80, 15 } },
    {
        { "effect_direction_up_btn_function", 10, 0, { 207, 45 },
          { QT_TRANSLATE_NOOP("light_marquee_view", "UP"), { 229, 47, 105, 12 } } },
        { "effect_direction_down_btn_function", 11, 1, { 343, 45 },
          { QT_TRANSLATE_NOOP("light_marquee_view", "DOWN"), { 366, 47, 105, 12 } } },
    },
    0,
};

const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_marquee_view", "SPEED"), { 38, 79, 150, 15 } },
    { 250, 79 },
    { QT_TRANSLATE_NOOP("light_marquee_view", "SLOW"), { 207, 79, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_marquee_view", "FAST"), { 386, 79, 50, 15 } },
};

const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_marquee_view", "BRIGHTNESS"), { 38, 111, 90, 15 } },
    { 250, 111 },
    { QT_TRANSLATE_NOOP("light_marquee_view", "LOW"), { 207, 111, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_marquee_view", "BRIGHT"), { 386, 111, 80, 15 } },
};

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_marquee_view", "ZQ Link"), { 38, 180, 42, 12 } };

} // namespace

light_marquee_view::light_marquee_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    zone_row_ = add_option_row(zone_row);
    direction_row_ = add_option_row(direction_row);
    speed_slider_ = add_slider_row(speed_row);
    brightness_slider_ = add_slider_row(brightness_row);
    // The returned row index is used at once to hide the row and is not needed again.
    set_row_visible(add_option_row(fan_link_row(fan_caption)), false);
}

void light_marquee_view::marquee_change_function(int zone)
{
    show_option(zone_row_, zone);
}

void light_marquee_view::marquee_change_direction_function(int direction)
{
    show_option(direction_row_, direction);
}

void light_marquee_view::set_speed_slider(int value)
{
    // QSlider signals a change only when the value differs, so setting the current value again has
    // no effect.
    speed_slider_->setValue(value);
}

void light_marquee_view::set_brightness_slider(int value)
{
    brightness_slider_->setValue(value);
}
