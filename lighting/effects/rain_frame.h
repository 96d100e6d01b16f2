#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/rain_drops.h"

// What Randrop is applied with.
struct rain_settings
{
    int zone = 0;                // 0 FULL (the colour below), any other value RANDOM
    rgb_color color{255, 0, 0};  // the drops of zone FULL, before brightness
    int speed = 2;               // 0..4
    int brightness = 2;          // 0..4: 0, 25, 50, 75 or 100 % of the drop colour
    bool link = false;           // kept for the fan link, which this effect never drives
};

// Randrop: every frame a drop falls on a random key of the serpentine path.
// Its ticks are 10 ms apart whatever the speed; a frame comes every
// 21 − 5 × speed ticks (210 ms at speed 0 down to every tick at speed 4).
class rain_frame
{
public:
    static constexpr int countdown_start = 20;

    explicit rain_frame(int layout_code);

    // New settings: the countdown starts again and drops still falling go on
    // dark.
    void start(const rain_settings& settings);

    // One tick: a frame when the countdown is due, else an empty one.
    effect_frame next();
    // The ticks until the next frame, that frame's own included (1: the
    // next tick makes it).
    int ticks_to_next_frame() const { return countdown_ - frame_countdown() + 1; }
    // Passes ticks before the next frame, as as many calls of next() would.
    void pass_ticks(int ticks);

    int countdown() const { return countdown_; }
    const rain_drops& drops() const { return drops_; }

private:
    // The countdown value at which a tick makes a frame.
    int frame_countdown() const { return 5 * settings_.speed; }
    effect_frame drop_frame();

    int layout_code_;
    rain_settings settings_;
    int countdown_ = countdown_start;
    rain_drops drops_;
};
