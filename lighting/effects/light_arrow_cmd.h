#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/ripple_press_cmd.h"

class light_arrow_compute;

// Flow (effect 6): every key pressed on the keyboard or sent by the companion
// app lights at once and sends two comets along its row, one right and one
// left. The first press after an apply starts a frame every
// 220 − 50 × speed ms; the timer then runs until mode_arrow_stop.
class light_arrow_cmd : public ripple_press_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code (none for
    // an unknown layout: the effect then shows nothing).
    explicit light_arrow_cmd(QObject* parent = nullptr);

    // 220 − 50 × speed ms: 220, 170, 120, 70, 20 for speed 0..4.
    static int frame_interval(int speed) { return 220 - 50 * speed; }

    // Zone (0 FULL, 1 CUSTOMIZED), speed and brightness 0..4. Comets in
    // flight go on.
    void set_arrow_mode(int mode, int speed, int brightness);
    // The colour of zone FULL.
    void set_arrow_color(int r, int g, int b);
    // The colour stops of zone CUSTOMIZED (the 23-entry gradient of Ripple).
    void set_arrow_color_array(const colour_stop_arrays& stops);

    // A key of a key report: LED index byte × 8 + bit. A key off the Flow
    // grid changes nothing.
    void mode_arrow(int byte, int bit);
    // A key from the companion app, as its usage code: the key of the
    // layout's LED at the code's cell of the US ripple grid.
    void mode_socket_arrow(int code);
    void mode_arrow_stop();

    light_arrow_compute* compute() const { return thread_; }

private:
    void add_key(int position);

    light_arrow_compute* thread_ = nullptr;
    int speed_ = 2;
};
