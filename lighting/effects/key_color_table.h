#pragma once

#include "lighting/effects/rgb_color.h"

#include <array>

// Per-key colours indexed by key number: the lighting page's custom colours,
// as the Static and Pulse effects keep their own copy of them.
struct key_color_table
{
    static constexpr int size = 115;
    std::array<rgb_color, size> colors{};

    // Builds the table from red, green and blue lists indexed by key number
    // (any container with size() and operator[]); missing entries are black
    // and channels are kept to 0..255.
    template <class List>
    static key_color_table from_lists(const List& r, const List& g, const List& b)
    {
        key_color_table table;
        for (int key = 0; key < size; ++key)
            table.colors[key] = clamped_color({channel(r, key), channel(g, key), channel(b, key)});
        return table;
    }

    // The key's colour; black for a key number outside the table.
    rgb_color at(int key) const
    {
        return key >= 0 && key < size ? colors[key] : rgb_color{};
    }

private:
    template <class List>
    static int channel(const List& list, int key)
    {
        return key < static_cast<int>(list.size()) ? static_cast<int>(list[key]) : 0;
    }
};
