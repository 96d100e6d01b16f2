#pragma once

#include "lighting/effects/key_color_table.h"
#include "lighting/effects/ripple_press_cmd.h"

class light_reactive_compute;

// Reactive (effect 5): every key pressed on the keyboard or sent by the
// companion app lights at once and fades to black over 40 frames, in one
// colour (FULL), its custom colour (CUSTOMIZED) or a random colour drawn at
// the press (RANDOM). The first press after an apply starts a frame every
// 440 − 100 × speed ms; the timer then runs until mode_reactive_stop.
class light_reactive_cmd : public ripple_press_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code (none for
    // an unknown layout: the effect then shows nothing).
    explicit light_reactive_cmd(QObject* parent = nullptr);

    // 440 − 100 × speed ms: 440, 340, 240, 140, 40 for speed 0..4.
    static int frame_interval(int speed) { return 440 - 100 * speed; }

    // Zone (0 FULL, 1 CUSTOMIZED, 2 RANDOM), the FULL colour, speed and
    // brightness 0..4 and the fan link (kept; Reactive lights no fans).
    // Stops every fade in progress.
    void set_reactive_mode(int mode, int r, int g, int b, int speed, int brightness, bool link);
    // The custom colours of CUSTOMIZED by key number (a copy).
    void set_reactive_customized_color(const key_color_table& colors);

    // A key of a key report: LED index byte × 8 + bit. A key off the grid
    // changes nothing.
    void mode_reactive(int byte, int bit);
    // A key from the companion app, as its usage code.
    void mode_socket_reactive(int code);
    void mode_reactive_stop();

    light_reactive_compute* compute() const { return thread_; }

private:
    void add_key(int position);

    light_reactive_compute* thread_ = nullptr;
    int speed_ = 4;
};
