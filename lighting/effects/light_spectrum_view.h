/*
 * Declares a panel whose two sliders can be set from outside and whose setting codes leave through
 * one signal.
 */
#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Spectrum Cycling: speed, brightness, fan link.
class light_spectrum_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_spectrum_view(QWidget* parent);

    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_spectrum_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_spectrum_mode_change(code); }

private:
    // Both pointers are set in the constructor, and the setters use them unchecked.
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
