/*
 * Lays out Spectrum Cycling's two sliders and its fan link row from constant tables, and lets a
 * caller move the sliders to given values.
 */
#include "lighting/effects/light_spectrum_view.h"

#include <QSlider>

namespace {

// The text and slider positions share y = 15, and the brightness row repeats them at 47, so moving
// a row means changing all four positions.
const panel_slider_row speed_row{
    "effect_speed_slider_function", panel_code::speed,
    { QT_TRANSLATE_NOOP("light_spectrum_view", "SPEED"), { 38, 15, 150, 12 } },
    { 250, 15 },
    { QT_TRANSLATE_NOOP("light_spectrum_view", "SLOW"), { 207, 15, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_spectrum_view", "FAST"), { 386, 15, 50, 15 } },
};

const panel_slider_row brightness_row{
    "effect_brigtness_slider_function", panel_code::brightness,
    { QT_TRANSLATE_NOOP("light_spectrum_view", "BRIGHTNESS"), { 38, 47, 80, 15 } },
    { 250, 47 },
    { QT_TRANSLATE_NOOP("light_spectrum_view", "LOW"), { 207, 47, 40, 15 } },
    { QT_TRANSLATE_NOOP("light_spectrum_view", "BRIGHT"), { 386, 47, 80, 15 } },
};

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_spectrum_view", "ZQ RGB SYNC"), { 38, 180, 200, 12 } };

} // namespace

light_spectrum_view::light_spectrum_view(QWidget* parent)
    : effect_panel(parent, { 0, 0, 475, 220 })
{
    speed_slider_ = add_slider_row(speed_row);
    brightness_slider_ = add_slider_row(brightness_row);
    // The row number is not kept, since no method here changes this row's highlight later.
    add_option_row(fan_link_row(fan_caption));
}

void light_spectrum_view::set_speed_slider(int value)
{
    // A value that differs from the shown one makes the slider signal just as a user's drag would.
    speed_slider_->setValue(value);
}

void light_spectrum_view::set_brightness_slider(int value)
{
    brightness_slider_->setValue(value);
}
