#pragma once

#include "lighting/effects/effect_panel.h"

// Settings panel of Wave: direction, speed, brightness, fan link.
// The buttons send the engine's directions (0 left, 1 right, 2 top to
// bottom, 3 bottom to top); the highlight operation counts the buttons
// differently (0 up, 1 down, 2 left, 3 right), so a caller restoring a
// saved direction d passes button 2, 3, 0 or 1 for d = 0, 1, 2, 3.
class light_wave_view : public effect_panel
{
    Q_OBJECT
public:
    explicit light_wave_view(QWidget* parent);

    // Lights the button numbered `button` (0 up, 1 down, 2 left, 3 right);
    // any other value lights none.
    void wave_change_function(int button);
    void set_speed_slider(int value);
    void set_brightness_slider(int value);

signals:
    void effect_wave_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_wave_mode_change(code); }

private:
    int direction_row_;
    QSlider* speed_slider_;
    QSlider* brightness_slider_;
};
