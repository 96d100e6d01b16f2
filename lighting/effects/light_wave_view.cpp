/*
 * Builds Wave's panel from constant tables: four direction buttons, two sliders and the fan link
 * row. The direction row's number and both slider pointers are kept, so that the setters can show
 * given settings on the finished panel.
 */
#include "lighting/effects/light_wave_view.h"

#include <QSlider>

namespace {

// The up button moves the colours from the top row down and is captioned
// "DOWN"; the down button moves them up and is captioned "UP".
const panel_option_row direction_row{
    "wave_change_function",
    { QT_TRANSLATE_NOOP("light_wave_view", "DIRECTION"), { 38, 15, 80, 15 } },
    {
        { "effect_btn_right_function", 1, 3, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_wave_view", "RIGHT"), { 229, 15, 100, 12 } } },
        { "effect_btn_left_function", 0, 2, { 343, 13 },
          { QT_TRANSLATE_NOOP("light_wave_view", "LEFT"), { 365, 15, 100, 12 } } },
        { "effect_btn_up_function", 2, 0, { 207, 45 },
          { QT_TRANSLATE_NOOP("light_wave_view", "DOWN"), { 229, 47, 105, 12 } } },
        { "effect_btn_down_function", 3, 1, { 343, 45 },
          { QT_TRANSLATE_NOOP("light_wave_view", "UP"), { 365, 47, 105, 12 } } },
    },
    0,
};

// The direction buttons fill two lines, at y = 13 and 45, so the sliders start at 79 and follow 32
// pixels apart.
const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_wave_view", "SPEED"), { 38, 79, 150, 12 } },
    { 250, 79 },
    { QT_TRANSLATE_NOOP("light_wave_view", "SLOW"), { 207, 79, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_wave_view", "FAST"), { 386, 79, 50, 15 } },
};

const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_wave_view", "BRIGHTNESS"), { 38, 111, 90, 15 } },
    { 250, 111 },
    { QT_TRANSLATE_NOOP("light_wave_view", "LOW"), { 207, 111, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_wave_view", "BRIGHT"), { 386, 111, 80, 12 } },
};

// Only the caption is given here; fan_link_row() supplies the rest of the row.
const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_wave_view", "ZQ RGB SYNC"), { 38, 180, 200, 12 } };

} // namespace

light_wave_view::light_wave_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    // Kept because wave_change_function() needs it to address this row and not the fan link row,
    // which is an option row too.
    direction_row_ = add_option_row(direction_row);
    speed_slider_ = add_slider_row(speed_row);
    brightness_slider_ = add_slider_row(brightness_row);
    add_option_row(fan_link_row(fan_caption));
}

void light_wave_view::wave_change_function(int button)
{
    // The number matched is the second one in a table entry, not the direction sent: 3 lights
    // RIGHT, whose first number is 1.
    show_option(direction_row_, button);
}

void light_wave_view::set_speed_slider(int value)
{
    speed_slider_->setValue(value);
}

void light_wave_view::set_brightness_slider(int value)
{
    brightness_slider_->setValue(value);
}
