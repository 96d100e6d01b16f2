#pragma once

#include "lighting/effects/light_gradient_effect_cmd.h"

// Spiral Rainbow (effect 3): the user's gradient turns around the keyboard
// in 23 sectors, mirrored on the picture and, with the fan link, on a 12-LED
// fan ring.
class light_gyrate_cmd : public light_gradient_effect_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code.
    explicit light_gyrate_cmd(QObject* parent = nullptr);

    // The 23-entry gradient of the stops.
    static colour_gradient gyrate_color_compute(const colour_stop_arrays& stops);

    // Keeps the settings for the next mode_gyrate (direction 0 clockwise,
    // 1 counter-clockwise; speed and brightness 0..4).
    void mode_gyrate_set(const colour_stop_arrays& stops, int direction, bool link, int speed,
                         int brightness);
    // Starts, or restarts with the new settings: a frame every
    // 110 − 15 × speed ms. The frame counter goes on where it was.
    void mode_gyrate();
    void mode_gyrate_stop();
    // The fan link finished a pass; Spiral Rainbow keeps its own pace.
    void mode_gyrate_change_link();
    // Shows the stops on the picture before they are applied.
    void set_keyboard_view_color(const colour_stop_arrays& stops);
};
