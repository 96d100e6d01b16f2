#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Reactive: zone (FULL, CUSTOMIZED, RANDOM) and speed.
// Reactive's brightness comes from the lighting record alone.
class light_reactive_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_reactive_view(QWidget* parent);

    // Lights FULL (0), CUSTOMIZED (1) or RANDOM (2); any other value none.
    void reactive_change_function(int zone);
    void set_speed_slider(int value);

signals:
    void effect_reactive_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_reactive_mode_change(code); }

private:
    int zone_row_;
    QSlider* speed_slider_;
};
