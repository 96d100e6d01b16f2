#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Pulse: zone (FULL, RANDOM, CUSTOMIZED), speed, fan link.
class light_pulse_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_pulse_view(QWidget* parent);

    // Lights FULL (0), RANDOM (1) or CUSTOMIZED (2); any other value none.
    void plus_change_function(int zone);
    // Moves the speed slider; a changed value sends 30 + value.
    void set_speed_slider(int value);

signals:
    void effect_plus_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_plus_mode_change(code); }

private:
    int zone_row_;
    QSlider* speed_slider_;
};
