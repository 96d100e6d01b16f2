#pragma once

#include "lighting/effects/light_gradient_effect_cmd.h"

// Wave (effect 2): the user's gradient travels across the keyboard by
// columns or rows, mirrored on the picture and, with the fan link, on a
// 12-LED fan ring.
class light_wave_cmd : public light_gradient_effect_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code.
    explicit light_wave_cmd(QObject* parent = nullptr);

    // The 22-entry gradient of the stops.
    static colour_gradient wave_color_compute(const colour_stop_arrays& stops);

    // Keeps the settings for the next mode_wave (direction 0 left, 1 right,
    // 2 down, 3 up; speed and brightness 0..4).
    void mode_wave_set(const colour_stop_arrays& stops, int direction, bool link, int speed,
                       int brightness);
    // Starts, or restarts with the new settings: a frame every
    // 110 − 15 × speed ms. The frame counter goes on where it was.
    void mode_wave();
    void mode_wave_stop();
    // The fan link finished a pass: frames every (int)(3^(4 − speed) + 50) ms
    // while running.
    void mode_wave_change_link();
    // Shows the stops on the picture before they are applied.
    void set_keyboard_view_color(const colour_stop_arrays& stops);

    static int change_link_interval(int speed);
};
