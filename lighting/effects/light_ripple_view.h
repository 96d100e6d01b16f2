#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Ripple: zone (FULL, CUSTOMIZED colour stops), speed,
// brightness.
class light_ripple_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_ripple_view(QWidget* parent);

    // Lights FULL (0) or CUSTOMIZED (1); any other value lights neither.
    void ripple_change_function(int zone);
    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_ripple_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_ripple_mode_change(code); }

private:
    int zone_row_;
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
