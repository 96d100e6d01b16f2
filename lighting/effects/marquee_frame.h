#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/marquee_comet.h"

// What a Snake Marquee run is started with.
struct marquee_settings
{
    int zone = 0;          // 0 FULL (the colour below), any other value RANDOM
    int direction = 0;     // 0 up, 1 down; any other value shows nothing
    rgb_color color;       // the first pass colour, already scaled by brightness
    int brightness = 2;    // 0..4: scales the random colours of later passes
    bool link = false;     // kept for the fan link, which this effect never drives
};

// Snake Marquee: the comet along the layout's serpentine path, in the pass
// colour scaled by the level (level 10 the whole colour, 1 a tenth). With
// zone RANDOM every pass after the first takes a new random colour.
class marquee_frame
{
public:
    explicit marquee_frame(int layout_code);

    // A fresh pass at the near end with these settings.
    void start(const marquee_settings& settings);

    // One frame: the comet's lights as one packet and the flush, mirrored on
    // the picture; nothing at all for a direction other than up and down.
    effect_frame next();

    rgb_color pass_color() const { return settings_.color; }

    // The colour at brightness 0..4: 0, 25, 50, 75 or 100 %.
    static rgb_color scaled_by_brightness(rgb_color color, int brightness);
    // The colour of a comet light: level tenths of the pass colour.
    static rgb_color level_color(rgb_color pass, int level);

private:
    int layout_code_;
    marquee_comet comet_;
    marquee_settings settings_;
};
