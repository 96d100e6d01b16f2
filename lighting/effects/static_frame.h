#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/key_color_table.h"

// Static with custom colours: every key of the layout once in its stored
// colour at brightness 0..4 (25 % a step), 15 entries a packet, the remainder
// last, and no flush: the lighting page flushes before it applies an effect.
effect_frame static_frame(int layout_code, const key_color_table& colors, int brightness);
