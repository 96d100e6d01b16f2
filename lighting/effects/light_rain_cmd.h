#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"

class light_rain_compute;

// Randrop (effect 8): raindrops on random keys, mirrored on the picture. Its
// ticks are 10 ms apart; the frame thread makes a frame every
// 21 − 5 × speed ticks and wakes only for those. It never drives the fan
// link; its fan-link setting is only kept.
class light_rain_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
public:
    static constexpr int tick_interval = 10;

    // Creates the frame thread of the current keyboard_layout_code.
    explicit light_rain_cmd(QObject* parent = nullptr);

    // Zone 0 FULL (r, g, b) or 1 RANDOM, speed and brightness 0..4. The
    // countdown to the next frame starts again at the next tick; drops still
    // falling go on dark.
    void set_rain_mode(int zone, int r, int g, int b, int speed, int brightness, bool link);
    // Runs; an idle timer starts ticking.
    void mode_rain();
    // Stops; frames in flight are dropped.
    void mode_rain_stop();

protected:
    void play_fan(const effect_frame&) override {}

private:
    light_rain_compute* thread_ = nullptr;
};
