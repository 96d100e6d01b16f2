#pragma once

#include "lighting/effects/rgb_color.h"

#include <QVector>

#include <array>

// Per-key colours indexed by key number: the lighting page's custom colours,
// as the Static and Pulse effects keep their own copy of them.
struct key_color_table
{
    static constexpr int size = 115;
    std::array<rgb_color, size> colors{};

    // Builds the table from the page's red, green and blue lists; missing
    // entries are black and channels are kept to 0..255.
    static key_color_table from_lists(const QVector<int>& r, const QVector<int>& g,
                                      const QVector<int>& b);

    // The key's colour; black for a key number outside the table.
    rgb_color at(int key) const
    {
        return key >= 0 && key < size ? colors[key] : rgb_color{};
    }
};
