#pragma once

#include <algorithm>

// A colour as the effects compute it: ints, normally 0..255 per channel.
struct rgb_color
{
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const rgb_color& a, const rgb_color& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
    friend bool operator!=(const rgb_color& a, const rgb_color& b) { return !(a == b); }
};

// The colour with each channel kept to 0..255.
inline rgb_color clamped_color(rgb_color c)
{
    return {std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255)};
}

// Each channel × percent / 100 in integer arithmetic (multiply first, then
// divide, truncating): the effects' brightness and level scaling.
inline rgb_color scaled_percent(rgb_color c, int percent)
{
    return {c.r * percent / 100, c.g * percent / 100, c.b * percent / 100};
}

// The percentage of the keys' colour at brightness 0..4 in the frame-thread
// effects (Wave, Spiral Rainbow, Spectrum Cycling): 20 % per step.
inline int frame_brightness_percent(int brightness)
{
    return brightness * 20;
}
