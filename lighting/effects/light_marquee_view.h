#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Snake Marquee: zone (FULL, RANDOM), direction (UP 10,
// DOWN 11), speed, brightness. Its fan link row exists but stays hidden:
// Snake Marquee sends nothing to the fans.
class light_marquee_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_marquee_view(QWidget* parent);

    // Lights FULL (0) or RANDOM (1); any other value lights neither.
    void marquee_change_function(int zone);
    // Lights UP (0) or DOWN (1); any other value lights neither.
    void marquee_change_direction_function(int direction);
    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_marquee_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_marquee_mode_change(code); }

private:
    int zone_row_;
    int direction_row_;
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
