#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/ripple_press_cmd.h"

class light_ripple_compute;

// Ripple (effect 7): every key pressed on the keyboard or sent by the
// companion app starts a ripple whose fronts run right and left over the
// ripple grid. The first press after an apply starts a frame every
// 420 − 100 × speed ms; the timer then runs until mode_ripple_stop.
class light_ripple_cmd : public ripple_press_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code (none for
    // an unknown layout: the effect then shows nothing).
    explicit light_ripple_cmd(QObject* parent = nullptr);

    // 420 − 100 × speed ms: 420, 320, 220, 120, 20 for speed 0..4.
    static int frame_interval(int speed) { return 420 - 100 * speed; }
    // The 23-entry gradient Ripple and Flow walk through.
    static colour_gradient ripple_color_compute(const colour_stop_arrays& stops);

    // Zone (0 FULL, 1 CUSTOMIZED), speed and brightness 0..4. Drops every
    // ripple in flight.
    void set_ripple_mode(int mode, int speed, int brightness);
    // The colour of zone FULL.
    void set_ripple_color(int r, int g, int b);
    // The colour stops of zone CUSTOMIZED.
    void set_ripple_color_array(const colour_stop_arrays& stops);

    // A key of a key report: LED index byte × 8 + bit. A key off the grid
    // changes nothing.
    void mode_ripple(int byte, int bit);
    // A key from the companion app, as its usage code.
    void mode_socket_ripple(int code);
    void mode_ripple_stop();

    light_ripple_compute* compute() const { return thread_; }

private:
    void add_key(int position);

    light_ripple_compute* thread_ = nullptr;
    int speed_ = 2;
};
