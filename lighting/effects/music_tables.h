#pragma once

#include <vector>

// The keys Sound Control lights, per mode and layout: six key rows from the
// top, each a list of cells (the inner steps of the mode), each cell the key
// numbers it lights and darkens, in order. A key may stand in several cells.
//   MODE 1 (bars):   11 cells per row, one per band, bars rise from the bottom.
//   MODE 2 (rows):   21 cells per row, one key per column from the left.
//   MODE 3 (centre): 10 cells per row, growing outward from the row's middle.
enum music_mode : int { music_bars = 0, music_rows = 1, music_centre = 2 };
constexpr int music_mode_count = 3;
constexpr int music_key_rows = 6;

using music_cell = std::vector<int>;
using music_row = std::vector<music_cell>;

// The cells of key row `row` (0 the top row); empty for an unknown mode,
// layout or row.
const music_row& music_row_cells(int mode, int layout_code, int row);

// The number of cells in each row of a mode (11, 21, 10); 0 for an unknown mode.
int music_step_count(int mode);
