#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"
#include "lighting/effects/marquee_frame.h"

class light_marquee_compute;

// Snake Marquee (effect 9): a comet of ten levels runs key by key along the
// serpentine path of the keyboard and is mirrored on the picture. It never
// drives the fan link; its fan-link setting is only kept.
class light_marquee_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code.
    explicit light_marquee_cmd(QObject* parent = nullptr);

    // Keeps the settings for the next start: zone 0 FULL (r, g, b) or 1
    // RANDOM, direction 0 up or 1 down, speed and brightness 0..4. A running
    // marquee keeps its colour, direction and interval until started again.
    void set_marquee_mode(int zone, int direction, bool link, int speed, int brightness, int r,
                          int g, int b);
    // Runs. An idle timer first hands the pass colour to the frame thread
    // (a fresh pass at the near end) and starts at 325 − 75 × speed ms; an
    // active one carries on as it is.
    void mode_marquee();
    // Stops the frames; the keys keep their last colours.
    void mode_marquee_stop();
    // The lighting page calls this with mode_marquee_stop; both stop the run
    // and drop its frames in flight, so either alone is enough.
    void mode_marquee_vyro_stop();

    // 325 − 75 × speed ms: 325, 250, 175, 100, 25 for speed 0..4.
    static int frame_interval(int speed) { return 325 - 75 * speed; }

protected:
    void play_fan(const effect_frame&) override {}

private:
    void mode_light_marquee_set_color();

    light_marquee_compute* thread_ = nullptr;
    int zone_ = 0;
    int direction_ = 0;
    bool link_ = false;
    int speed_ = 2;
    int brightness_ = 2;
    rgb_color color_{255, 255, 255};
};
