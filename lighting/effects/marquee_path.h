#pragma once

#include "lighting/effects/effect_frame.h"

// The serpentine path that Snake Marquee, Randrop and the demonstration walk:
// the marquee steps of a layout's key table (the function-key row from left
// to right, the next row from right to left, and so on). Step s of a layout
// with N keys (0 <= s < N) is one real key; nothing else is on the path.

// N: the keys with an LED of the layout; 0 for an unknown layout.
int marquee_step_count(int layout_code);

// The key number at a step; -1 off the path or for an unknown layout.
int marquee_step_key(int layout_code, int step);

// A packet entry for a key and its colour on the picture, where the extra
// parts of a multi-part key (ISO's and JP's upper Enter swatch, the parts
// above Esc) light with it.
void marquee_light_key(frame_writer& out, int layout_code, int key, rgb_color color);
