/*
 * Holds the fixed key and cell lists that hello_zq_frame walks by index, plus the fading rule for
 * its trails. The stage code relies on the lengths and bounds of these lists.
 */
#include "lighting/effects/hello_zq_tables.h"

namespace hello_zq_tables {

const std::vector<int>& breathing_keys()
{
    // breathing() sends a batch after indexes 0, 7, 14 and 21, so with 22 keys the last batch
    // leaves nothing pending.
    static const std::vector<int> keys = {15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 30,
                                          31, 36, 37, 43, 44, 49, 50, 55, 56, 61, 62};
    return keys;
}

// Key 26 (Backspace) stands in columns 13 and 14 and keeps the later colour.
const std::vector<std::vector<int>>& sweep_columns()
{
    // No more than 21 columns: at sweep 0, a column 21 would get sweep_entry 0 - 21 + 20 = -1.
    static const std::vector<std::vector<int>> columns = {
        {0, 13, 27, 41, 54, 66, 67},
        {14, 28, 42, 55, 68},
        {1, 15, 29, 43, 56},
        {2, 16, 30, 44, 57},
        {3, 17, 31, 45, 58, 69},
        {4, 18, 32, 46, 59},
        {19, 33, 47, 60},
        {5, 20, 34, 48, 61},
        {6, 21, 35, 49, 62},
        {7, 22, 36, 50, 63, 70},
        {8, 23, 37, 51, 64},
        {9, 24, 38, 52},
        {10, 25, 39, 71},
        {11, 12, 26, 40, 53, 65, 72, 73},
        {74, 77, 26, 80, 84},
        {75, 78, 81, 83, 85},
        {76, 79, 82, 86},
        {106, 87, 91, 95, 98, 102},
        {107, 88, 92, 96, 99},
        {108, 89, 93, 97, 100, 103},
        {109, 90, 94, 101},
    };
    return columns;
}

// Keys 48 and 99 stand in two groups and keep the later colour.
const std::vector<std::vector<int>>& rotation_groups()
{
    static const std::vector<std::vector<int>> groups = {
        {0, 13, 14, 15, 16, 17},
        {27, 28, 29, 30, 31},
        {41, 42, 43, 44, 45, 54},
        {66, 67, 68, 55, 56, 57, 58},
        {46, 48},
        {47, 59, 69},
        {60, 61, 70},
        {48, 49, 62, 63, 64, 71, 72},
        {73, 84, 85},
        {65, 83, 86, 102, 103},
        {50, 51, 52, 53, 98, 99, 100, 101},
        {95, 96, 99},
        {36, 37, 38, 39, 40, 80, 81, 82, 91, 92, 93, 94, 97, 25},
        {26, 74, 75, 76, 77, 78, 79, 87, 88, 89, 90, 106, 107, 108, 109},
        {35, 23, 24, 9, 10, 11, 12},
        {8, 22},
        {7, 21, 34},
        {6, 20, 5},
        {4, 19, 33},
        {3, 18, 32},
        {1, 2},
    };
    return groups;
}

const std::array<cell, 3>& flash_cells()
{
    // light_trails writes to column - 1 and column + 1 unchecked, so columns must stay within
    // 1..19.
    static const std::array<cell, 3> cells = {{{0, 8}, {3, 6}, {4, 11}}};
    return cells;
}

const std::array<int, 6>& trail_row_lengths()
{
    static const std::array<int, 6> lengths = {20, 21, 21, 16, 17, 13};
    return lengths;
}

trail_shade trail_shade_of(int value)
{
    // Percent by value 2..9; a head (10) is the entry itself.
    static const int percents[] = {50, 60, 70, 70, 80, 80, 90, 90};
    if (value >= 10)
        return {0, 100};
    // Value 1 still gets an entry, a black one, which darkens the key the trail has left; the
    // check also keeps the index below from going negative.
    if (value < 2)
        return {0, 0};
    // Value 7 gives entry 6 at 80 percent, value 2 entry 16 at 50.
    return {2 * (10 - value), percents[value - 2]};
}

} // namespace hello_zq_tables
