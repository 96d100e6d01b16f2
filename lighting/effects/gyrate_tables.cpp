/*
 * Turns the per-layout sector texts into key lists once and hands out references to them. Both
 * directions share the same texts; only one JP sector differs, so the counter-clockwise lists are
 * a second parse with that sector replaced. gyrate_frame::next walks a list in index order, so the
 * position of a sector decides its gradient entry.
 */
#include "lighting/effects/gyrate_tables.h"

namespace {

// One line per sector, US / ISO / JP / KR. A key listed in two sectors takes
// the colour of the later one.
const layout_group_texts sector_texts{{
    {"0, 13 [104, 105]", "14..17", "27..31", "41..45, 54", "66..68, 55..58", "46, 48",
     "47, 59, 69", "60", "61, 70", "48, 49, 62..64, 71, 72", "73, 84, 85",
     "65, 83, 86, 102, 103", "50..53, 98..101", "95, 96, 99", "36..40, 80..82, 91..94, 97",
     "25, 26, 74..79, 87..90, 106..109", "35, 23, 24, 9..12", "8, 22", "7, 21, 34", "6, 20, 5",
     "4, 19, 33", "3, 18, 32", "1, 2"},
    {"0, 13 [106, 107]", "14..17", "27..31", "41..45, 55, 56", "68..70, 57..60", "46",
     "47, 61, 71", "62", "63, 72", "48, 49, 64..66, 73, 74", "75, 86, 87",
     "67, 85, 88, 104, 105", "50..54, 100..103 [40]", "97, 98, 101",
     "36..39, 82..84, 93..96, 99", "25, 26, 76..81, 89..92, 108..111", "35, 23, 24, 9..12",
     "8, 22", "7, 21, 34", "6, 20, 5", "4, 19, 33", "3, 18, 32", "1, 2"},
    {"0, 13 [109, 110]", "14..17", "28..32", "42..46, 56", "69..72, 57..60", "47",
     "48, 61, 73", "62", "63, 74, 75", "49, 50, 64..67, 76, 77", "78, 89, 90",
     "68, 88, 91, 107, 108", "51..55, 103..106 [41]", "100..102",
     "37..40, 85..87, 96..99, 103", "25..27, 79..84, 92..95, 111..114", "36, 23, 24, 9..12",
     "8, 22", "7, 21, 35", "6, 20, 5", "4, 19, 34", "3, 18, 33", "1, 2"},
    {"0, 13 [106, 107]", "14..17", "27..31", "41..45, 54", "66..69, 55..58", "46, 48",
     "47, 59, 70", "60", "61, 71", "48, 49, 62..64, 71..73", "74, 75, 86, 87",
     "65, 85, 88, 104, 105", "50..53, 100..103", "97..99", "36..40, 82..84, 93..96, 98",
     "25, 26, 76..81, 89..92, 108..111", "35, 23, 24, 9..12", "8, 22", "7, 21, 34", "6, 20, 5",
     "4, 19, 33", "3, 18, 32", "1, 2"},
}};

constexpr int jp_layout = 2;
constexpr int counter_clockwise = 1;
constexpr int jp_counter_clockwise_sector = 12;
const char* const jp_counter_clockwise_sector_text = "50, 51..55, 103..106 [41]";

layout_group_lists counter_clockwise_lists()
{
    layout_group_lists lists = parse_layout_groups(sector_texts);
    // Key 50 stays in JP sector 9 too; sector 12 comes later, so counter-clockwise its colour
    // wins.
    lists[jp_layout][jp_counter_clockwise_sector] = parse_key_group(jp_counter_clockwise_sector_text);
    return lists;
}

} // namespace

const key_group_list& gyrate_sectors(int layout_code, int direction)
{
    // Both sets are parsed on the first call, whichever direction it asks for, and live until the
    // program ends.
    static const layout_group_lists clockwise = parse_layout_groups(sector_texts);
    static const layout_group_lists other_way = counter_clockwise_lists();
    // A direction other than 1 gets the clockwise lists.
    return groups_of_layout(direction == counter_clockwise ? other_way : clockwise, layout_code);
}
