#pragma once

#include "lighting/effects/key_groups.h"

// Spiral Rainbow's 23 sectors per layout code (0 US, 1 ISO, 2 JP, 3 KR),
// from the top-left corner down the left side, along the bottom, up the
// right side and back along the top row. `direction` 0 is clockwise, 1
// counter-clockwise: the JP counter-clockwise frame starts sector 12 with key
// 50 as well. An unknown layout gets an empty list.
const key_group_list& gyrate_sectors(int layout_code, int direction);
