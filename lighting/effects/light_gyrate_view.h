#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Spiral Rainbow: direction (clockwise,
// counter-clockwise), speed, brightness, fan link.
class light_gyrate_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_gyrate_view(QWidget* parent);

    // Lights clockwise (0) or counter-clockwise (1); any other value none.
    void gyrate_change_function(int direction);
    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_gyrate_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_gyrate_mode_change(code); }

private:
    int direction_row_;
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
