#pragma once

#include "lighting/colour_channels.h"

// System Temperature's six stage colours, those of 40, 46, 52, 58, 64 and 70
// degrees Celsius; the colour of a temperature between two stages lies
// between their colours.
using temperature_stages = colour_channels<6>;

// Blue, cyan, green, yellow, red, magenta: the stages a new panel shows.
inline temperature_stages default_temperature_stages()
{
    return {{0, 0, 0, 255, 255, 255}, {0, 255, 255, 255, 0, 0}, {255, 255, 0, 0, 0, 255}};
}
