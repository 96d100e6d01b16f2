/*
 * Answers questions about keys by layout code from the master table and the key table. The lists
 * for every layout are built together on the first call that needs them and kept in function-local
 * statics, so the returned references stay valid while the program runs. Layout codes are checked
 * before a list is indexed, and an unknown code gets a shared empty list.
 */
#include "lighting/effects/effect_layout.h"

#include "layouts/key_table.h"
#include "lighting/effects/effects_log.h"

#include <array>

namespace {

std::array<std::vector<int>, layout_count> collect_lit_keys()
{
    std::array<std::vector<int>, layout_count> lists;
    for (int layout = 0; layout < layout_count; ++layout) {
        for (const master_key_row& row : master_table(layout))
            if (row.is_key())
                lists[layout].push_back(row.key_number);
    }
    return lists;
}

// Per layout and main key number, the extra parts that light with it.
using extra_parts_table = std::vector<std::vector<int>>;

std::array<extra_parts_table, layout_count> collect_extra_parts()
{
    std::array<extra_parts_table, layout_count> parts;
    for (int layout = 0; layout < layout_count; ++layout) {
        const master_key_table table = master_table(layout);
        parts[layout].resize(table.size);
        // An extra part is filed under its main key's number, not its own: part 61 of main key 60
        // goes into parts[layout][60]. A part whose main key the table does not contain is left
        // out.
        for (const master_key_row& row : table)
            if (!row.is_key() && table.contains(row.main_key))
                parts[layout][row.main_key].push_back(row.key_number);
    }
    return parts;
}

} // namespace

bool effect_layout_known(int layout_code)
{
    return layout_code >= 0 && layout_code < layout_count;
}

int effect_led_of_key(int layout_code, int key)
{
    const int led = key_table::led_from_key(layout_code, key);
    // Every result outside 0 .. led_count - 1 becomes -1, so callers have a single value to test
    // for.
    if (led < 0 || led >= led_count) {
        qCDebug(lcEffects) << "no LED for key" << key << "of layout" << layout_code;
        return -1;
    }
    return led;
}

const std::vector<int>& effect_extra_parts(int layout_code, int key)
{
    static const auto parts = collect_extra_parts();
    static const std::vector<int> none;
    // The layout test must stay first: it stops the evaluation before parts is indexed with an
    // unknown code.
    const bool known = effect_layout_known(layout_code) && key >= 0
                       && key < static_cast<int>(parts[layout_code].size());
    return known ? parts[layout_code][key] : none;
}

const std::vector<int>& effect_lit_keys(int layout_code)
{
    static const auto lists = collect_lit_keys();
    static const std::vector<int> none;
    return effect_layout_known(layout_code) ? lists[layout_code] : none;
}
