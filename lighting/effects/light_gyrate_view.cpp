/*
 * Describes the Spiral Rainbow panel as constant tables of captions, positions and codes, from
 * which the constructor builds the controls through effect_panel. The row index and slider
 * pointers it gets back let the setters show stored settings later. User choices leave through
 * send_setting_code as effect_gyrate_mode_change.
 */
#include "lighting/effects/light_gyrate_view.h"

#include <QSlider>

namespace {

const panel_option_row direction_row{
    "gyrate_change_function",
    { QT_TRANSLATE_NOOP("light_gyrate_view", "DIRECTION"), { 38, 15, 70, 15 } },
    {
        { "effect_btn_clockwise_function", 0, 0, { 207, 13 },
          { QT_TRANSLATE_NOOP("light_gyrate_view", "CLOCKWISE"), { 229, 15, 150, 15 } } },
        { "effect_btn_counterclockwise_function", 1, 1, { 207, 43 },
          { QT_TRANSLATE_NOOP("light_gyrate_view", "COUNTERCLOCKWISE"), { 229, 45, 200, 15 } } },
    },
    0,
};

// The slider starts at x = 250, just right of the SLOW caption, which ends at 207 + 40 = 247; FAST
// follows at 386.
const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_gyrate_view", "SPEED"), { 38, 79, 150, 15 } },
    { 250, 79 },
    { QT_TRANSLATE_NOOP("light_gyrate_view", "SLOW"), { 207, 79, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_gyrate_view", "FAST"), { 386, 79, 50, 15 } },
};

// Shares the speed row's columns, 32 pixels lower, so the two sliders line up; move them together.
const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_gyrate_view", "BRIGHTNESS"), { 38, 111, 80, 15 } },
    { 250, 111 },
    { QT_TRANSLATE_NOOP("light_gyrate_view", "LOW"), { 207, 111, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_gyrate_view", "BRIGHT"), { 386, 111, 80, 12 } },
};

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_gyrate_view", "ZQ RGB SYNC"), { 38, 180, 130, 12 } };

} // namespace

light_gyrate_view::light_gyrate_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 960, 360 })
{
    // The index is kept because gyrate_change_function needs it to address this row; the fan link
    // row's result is not needed here.
    direction_row_ = add_option_row(direction_row);
    speed_slider_ = add_slider_row(speed_row);
    brightness_slider_ = add_slider_row(brightness_row);
    add_option_row(fan_link_row(fan_caption));
}

void light_gyrate_view::gyrate_change_function(int direction)
{
    show_option(direction_row_, direction);
}

void light_gyrate_view::set_speed_slider(int value)
{
    // QSlider limits the value to its range and emits valueChanged only if it differs from the
    // current one.
    speed_slider_->setValue(value);
}

void light_gyrate_view::set_brightness_slider(int value)
{
    brightness_slider_->setValue(value);
}
