#pragma once

#include <array>
#include <vector>

// A group of keys that an effect lights in one colour: a column, row or
// sector. `keys` get a packet entry and the picture colour, in their order;
// `preview_only` are extra parts of multi-part keys that only the picture
// shows.
struct key_group
{
    std::vector<int> keys;
    std::vector<int> preview_only;
};

using key_group_list = std::vector<key_group>;

// Reads a group written the way the tables are kept: key numbers and ranges
// "a..b" separated by commas, the preview-only keys in brackets, for example
// "0..12, 74..76 [104, 105]". Written for our own constant tables: anything
// that is not a number, a range, a comma or a bracket is skipped.
key_group parse_key_group(const char* text);

key_group_list parse_key_groups(const std::vector<const char*>& texts);

// One table of groups per layout code (0 US, 1 ISO, 2 JP, 3 KR).
using layout_group_texts = std::array<std::vector<const char*>, 4>;
using layout_group_lists = std::array<key_group_list, 4>;

layout_group_lists parse_layout_groups(const layout_group_texts& texts);

// The layout's groups; an empty list for an unknown layout code.
const key_group_list& groups_of_layout(const layout_group_lists& lists, int layout_code);
