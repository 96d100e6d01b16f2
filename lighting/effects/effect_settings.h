#pragma once

#include <algorithm>

// Speed and brightness run 0..4 (the panels' sliders); values from stored
// records or the companion app are kept to that range.
inline int clamped_level(int value)
{
    return std::clamp(value, 0, 4);
}
