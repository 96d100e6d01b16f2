#pragma once

#include "lighting/effects/light_effect_cmd.h"
#include "lighting/effects/pulse_frame.h"

// Pulse (effect 1): breathing colours. It has no timer of its own: the
// lighting page's Pulse timer (95 − 15 × speed ms) calls mode_plus on the GUI
// thread, and whatever a frame computes is sent.
class light_pulse_cmd : public light_effect_cmd
{
    Q_OBJECT
public:
    explicit light_pulse_cmd(QObject* parent = nullptr);

    // Zone (0 FULL, 1 RANDOM, 2 CUSTOMIZED) and fan link; in FULL (r, g, b),
    // already scaled by brightness, is the breathing colour, other zones pick
    // a random colour.
    void mode_plus_set(int r, int g, int b, bool link, int mode);
    // The colour the picture breathes in FULL.
    void set_keyboard_view_color(int r, int g, int b);
    // The stored colours of CUSTOMIZED by key number (a copy).
    void set_plus_customized_color(const key_color_table& colors);
    // One breathing frame.
    void mode_plus();

    const pulse_frame& frame() const { return frame_; }

    // 95 − 15 × speed ms, the lighting page's Pulse timer: 95 .. 35 ms.
    static int frame_interval(int speed) { return 95 - 15 * speed; }

signals:
    // The breathing colour for every fan, while the fan link is on (FULL and
    // RANDOM).
    void cmd_change_vyro_all_color(int r, int g, int b);

private:
    pulse_frame frame_;
};
