/*
 * Builds the per-key colour table from three channel lists, one per colour.
 */
#include "lighting/effects/key_color_table.h"

#include <algorithm>

namespace {

int channel(const QVector<int>& list, int key)
{
    // A list that ends early gives 0; 300 is cut to 255 and -5 raised to 0.
    return key < list.size() ? std::clamp(list[key], 0, 255) : 0;
}

} // namespace

key_color_table key_color_table::from_lists(const QVector<int>& r, const QVector<int>& g,
                                            const QVector<int>& b)
{
    key_color_table table;
    for (int key = 0; key < size; ++key)
        table.colors[key] = {channel(r, key), channel(g, key), channel(b, key)};
    return table;
}
