#pragma once

#include "lighting/effects/rgb_color.h"

#include <vector>

// Raindrops on a row of positions (Randrop: marquee steps; the
// demonstration: key numbers). A new drop brightens quickly to its full
// colour and then fades slowly to dark: levels 65..78 rise from 26/39 to the
// whole colour, then 39 down to 1 fall; 0 is no drop. So a drop is drawn in
// 53 frames, and its key keeps 1/39 of the colour after the last one.
class rain_drops
{
public:
    static constexpr int start_level = 65;

    struct light
    {
        int position = 0;
        rgb_color color;
    };

    explicit rain_drops(int positions);

    int size() const { return int(levels_.size()); }

    // A new drop at `position` (ignored off the row); a drop still falling
    // there starts again in the new colour.
    void drop(int position, rgb_color color);

    // Every drop at its level and `percent` (0..100) of its colour, by
    // position; then each drop moves on one level.
    std::vector<light> fall(int percent);

    // Drops in flight go on, but dark.
    void clear_colors();
    // No drops at all.
    void clear();

    int level(int position) const { return levels_[position]; }

private:
    std::vector<int> levels_;
    std::vector<rgb_color> colors_;
};
