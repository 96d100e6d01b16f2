#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/key_color_table.h"

// Static with custom colours: every key of the layout once in its stored
// colour at brightness 0..4 (25 % a step), 15 entries a packet, the remainder
// last, then the flush that makes the keyboard show them.
effect_frame static_frame(int layout_code, const key_color_table& colors, int brightness);
