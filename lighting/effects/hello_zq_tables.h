#pragma once

#include "lighting/effects/rgb_color.h"

#include <array>
#include <vector>

// The demonstration's constant tables, all on the US layout whatever the
// keyboard's layout is.
namespace hello_zq_tables {

struct cell
{
    int row;
    int column;
};

// Stage 0: the 22 keys that breathe (key numbers, in sending order).
const std::vector<int>& breathing_keys();

// Stage 2: the 21 columns of the colour sweep, key numbers in sending order.
const std::vector<std::vector<int>>& sweep_columns();
// Stage 3: the 21 rotating colour groups, key numbers in sending order.
const std::vector<std::vector<int>>& rotation_groups();

// Stages 4 to 6: the three flashed keys, on the ripple grid, one every ten
// frames; the trails of stage 5 start at the same keys (arrow grid).
const std::array<cell, 3>& flash_cells();

// Stage 5: the columns of each arrow-grid row that are drawn (rows 0..5).
const std::array<int, 6>& trail_row_lengths();

// Stage 5: the colour of a trail value 1..10 from the gradient: value 10 is
// entry 0, value v below it entry 2 × (10 − v) at `percent` (value 1 black).
struct trail_shade
{
    int entry;
    int percent;
};
trail_shade trail_shade_of(int value);

} // namespace hello_zq_tables
