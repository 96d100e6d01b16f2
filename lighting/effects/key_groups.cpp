/*
 * Parses key group texts such as "0, 13 [104, 105]" into key numbers, bracketed ones going to
 * preview_only, and picks the lists of a layout.
 */
#include "lighting/effects/key_groups.h"

#include <cctype>

namespace {

bool read_number(const char*& p, int& value)
{
    // p moves only past digits, so on false the caller must step over the character itself.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        value = value * 10 + (*p++ - '0');
    return true;
}

} // namespace

key_group parse_key_group(const char* text)
{
    key_group group;
    bool in_brackets = false;
    for (const char* p = text; *p;) {
        int first = 0;
        if (!read_number(p, first)) {
            if (*p == '[')
                in_brackets = true;
            else if (*p == ']')
                in_brackets = false;
            ++p;
            continue;
        }
        int last = first;
        if (p[0] == '.' && p[1] == '.') {
            p += 2;
            // Without digits after the dots last stays equal to first, so "14.." is key 14 alone,
            // while "14..17" gives 14, 15, 16 and 17.
            read_number(p, last);
        }
        auto& into = in_brackets ? group.preview_only : group.keys;
        for (int key = first; key <= last; ++key)
            into.push_back(key);
    }
    return group;
}

key_group_list parse_key_groups(const std::vector<const char*>& texts)
{
    key_group_list groups;
    groups.reserve(texts.size());
    for (const char* text : texts)
        groups.push_back(parse_key_group(text));
    return groups;
}

layout_group_lists parse_layout_groups(const layout_group_texts& texts)
{
    layout_group_lists lists;
    for (std::size_t layout = 0; layout < texts.size(); ++layout)
        lists[layout] = parse_key_groups(texts[layout]);
    return lists;
}

const key_group_list& groups_of_layout(const layout_group_lists& lists, int layout_code)
{
    // Static, so the reference returned for an unknown layout code stays valid.
    static const key_group_list none;
    if (layout_code < 0 || layout_code >= static_cast<int>(lists.size()))
        return none;
    return lists[layout_code];
}
