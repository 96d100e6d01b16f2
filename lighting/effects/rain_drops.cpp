/*
 * Keeps one level and one colour per position, where the level alone tells which phase a drop is
 * in: above 40 it rises, from 39 down it fades, and 0 is empty. Drawing a drop also advances it,
 * so fall is to be called once per frame.
 */
#include "lighting/effects/rain_drops.h"

#include <algorithm>

namespace {

constexpr int top_level = 78;
constexpr int fall_start = 39;
constexpr int rising_above = 40;

// Level v of `percent` of a colour: (v − 39) / 39 while rising, v / 39
// while falling, in one integer step so nothing is truncated twice.
rgb_color drop_color(rgb_color c, int percent, int v)
{
    // Level 65 gives 26 parts: 255 at 50 % becomes 255 × 50 × 26 / 3900 = 85, where truncating
    // after the percentage would give 84.
    const int parts = v > rising_above ? v - fall_start : v;
    const int divisor = 100 * fall_start;
    return {c.r * percent * parts / divisor, c.g * percent * parts / divisor,
            c.b * percent * parts / divisor};
}

int next_level(int v)
{
    if (v > rising_above)
        return v == top_level ? fall_start : v + 1;
    return v - 1;
}

} // namespace

rain_drops::rain_drops(int positions)
    : levels_(std::max(positions, 0), 0)
    , colors_(levels_.size())
{
}

void rain_drops::drop(int position, rgb_color color)
{
    if (position < 0 || position >= size())
        return;
    levels_[position] = start_level;
    colors_[position] = color;
}

std::vector<rain_drops::light> rain_drops::fall(int percent)
{
    std::vector<light> lights;
    for (int p = 0; p < size(); ++p) {
        const int v = levels_[p];
        if (v == 0)
            continue;
        lights.push_back({p, drop_color(colors_[p], percent, v)});
        levels_[p] = next_level(v);
    }
    return lights;
}

void rain_drops::clear_colors()
{
    // The levels stay, so these drops are still returned, as black, until they run out.
    std::fill(colors_.begin(), colors_.end(), rgb_color{});
}

void rain_drops::clear()
{
    clear_colors();
    std::fill(levels_.begin(), levels_.end(), 0);
}
