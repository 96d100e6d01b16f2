#pragma once

#include "lighting/effects/key_groups.h"

// Wave's key groups per layout code (0 US, 1 ISO, 2 JP, 3 KR): 21 columns
// from the Esc side to the keypad, and 6 rows from the function-key row to
// the bottom row. An unknown layout gets empty lists.
const key_group_list& wave_columns(int layout_code);
const key_group_list& wave_rows(int layout_code);
