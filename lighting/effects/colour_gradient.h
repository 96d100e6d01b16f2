#pragma once

#include "lighting/effects/rgb_color.h"

#include <array>

// The user's gradient: 11 colour stops (red, green and blue arrays) and which
// of them are in use. Stops 0 and 10 are the two ends and always count; the
// builders never read presence flag 0.
struct colour_stop_arrays
{
    static constexpr int stop_count = 11;
    std::array<std::array<int, stop_count>, 3> stops{};   // [channel][stop]
    std::array<bool, stop_count> present{};
};

// The short colour table the gradient effects walk through frame by frame:
// 22 entries (Wave, demonstration) or 23 (Spiral Rainbow, Ripple, Flow).
// Entry 2p holds stop p for every stop in use; the rest is interpolated.
// A value: a frame thread keeps its own copy, so nobody ever writes a
// gradient that a frame is reading.
struct colour_gradient
{
    static constexpr int max_entries = 23;
    int size = 0;
    std::array<std::array<int, max_entries>, 3> channel{};   // [channel][entry]

    int red(int entry) const { return channel[0][entry]; }
    int green(int entry) const { return channel[1][entry]; }
    int blue(int entry) const { return channel[2][entry]; }
    rgb_color at(int entry) const { return {red(entry), green(entry), blue(entry)}; }
};

// Builds the 22-entry gradient (entries 0..21).
colour_gradient wave_gradient(const colour_stop_arrays& stops);

// Builds the 23-entry gradient: the 22 entries above plus entry 22, the
// midpoint of the two ends, which closes the loop from stop 10 back to stop 0.
colour_gradient gyrate_gradient(const colour_stop_arrays& stops);

// What one frame of a gradient effect (Wave, Spiral Rainbow) reads, taken
// whole at the start of the frame.
struct gradient_settings
{
    colour_gradient gradient;   // the applied colours
    colour_gradient preview;    // the picture's colours; the gradient until the user edits stops
    int direction = 0;
    bool link = false;          // mirror on the fan ring
    int brightness = 2;         // 0..4
};
