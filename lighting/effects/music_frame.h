#pragma once

#include "lighting/colour_channels.h"
#include "lighting/effects/effect_frame.h"
#include "lighting/sensors/spectrum_analyzer.h"

// One Sound Control frame: the key rows are walked in the mode's order (MODE
// 1 bottom row first, MODE 2 and 3 top row first) and every key of every
// cell is written in its row's colour when the cell is lit, black when not.
//   MODE 1: cell of band b in row t lit when level[b] > 17 × (5 − t).
//   MODE 2: column c of row t lit when level[t] > 12 × c.
//   MODE 3: step s of row t lit when level[t] > 10 × s.
// A packet is sent after certain cells of each row (MODE 1 after bands 0, 5
// and 10; MODE 2 after columns 0, 10 and 20; MODE 3 after steps 0, 3, 6 and
// 9), even when it holds no entry, and the flush request ends the frame.
// Keys without an LED of their own show on the picture only. An unknown mode
// or layout gives an empty frame.
effect_frame music_frame(int mode, int layout_code, const band_levels& levels,
                         const colour_channels<6>& row_colors);
