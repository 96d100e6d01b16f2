#pragma once

#include "lighting/effects/rgb_color.h"

#include <array>
#include <cstddef>

// N colours kept as three channel arrays (red, green, blue), the shape in
// which the engines read the page's colour tables.
template <std::size_t N>
struct colour_channels {
    std::array<int, N> r{};
    std::array<int, N> g{};
    std::array<int, N> b{};

    void set(int i, rgb_color c)
    {
        r[std::size_t(i)] = c.r;
        g[std::size_t(i)] = c.g;
        b[std::size_t(i)] = c.b;
    }
    rgb_color at(int i) const { return {r[std::size_t(i)], g[std::size_t(i)], b[std::size_t(i)]}; }
    bool operator==(const colour_channels& o) const { return r == o.r && g == o.g && b == o.b; }
};
