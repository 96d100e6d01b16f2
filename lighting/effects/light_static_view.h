#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Static: zone (FULL, CUSTOMIZED), brightness, fan link.
class light_static_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_static_view(QWidget* parent);

    // Lights FULL (0) or CUSTOMIZED (1); any other value lights neither.
    void static_change_function(int zone);
    // Moves the brightness slider; a changed value sends 40 + value.
    void set_brightness_slider(int value);

signals:
    void effect_static_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_static_mode_change(code); }

private:
    int zone_row_;
    QSlider* brightness_slider_;
};
