#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"

#include <optional>

// What the key-driven effects (Ripple, Flow, Reactive) share: a key press
// starts their frame timer, which then runs until the effect is stopped;
// Flow and Reactive light the pressed key at once. They have no fan output.
class ripple_press_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
protected:
    explicit ripple_press_cmd(QObject* parent);

    // The LED index of a key report's row and column (byte × 8 + bit); -1,
    // which no conversion knows, for a column outside 0..7.
    static int report_led(int byte, int bit);
    // The LED index of the key the companion app names by usage code. The
    // companion's codes are those of the US keys: the code's cell on the US
    // ripple grid gives the LED, which each layout's grids then place. -1
    // for a code no key has.
    static int companion_key_led(int usage_code);

    // A press reached the frame thread: the effect runs, and its timer starts
    // with `interval_ms` unless it is already active (an active timer keeps
    // its interval until the effect is started again).
    void key_taken(int interval_ms);
    // A press that lights its key at once (Flow, Reactive): when the frame
    // thread took it, the effect runs as key_taken says and the key's light
    // goes out now, as a batch of its own, so the packets of a frame in
    // flight are never split or merged with it.
    void key_taken(const std::optional<effect_frame>& light, int interval_ms);

    void play_fan(const effect_frame&) override {}
};
