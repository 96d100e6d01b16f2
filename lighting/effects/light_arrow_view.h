#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Flow: zone (FULL, CUSTOMIZED colour stops), speed,
// brightness. Its captions keep one font in every language and its
// background is black.
class light_arrow_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_arrow_view(QWidget* parent);

    // Lights FULL (0) or CUSTOMIZED (1); any other value lights neither.
    void arrow_change_function(int zone);
    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_arrow_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_arrow_mode_change(code); }

private:
    int zone_row_;
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
