#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"

#include <QTest>
#include <QVector>

#include <map>
#include <utility>
#include <vector>

// Reading a computed frame the way the keyboard and the picture would see it.
namespace frame_probe {

// The colour each LED ends the frame with (a later entry overrides).
inline std::map<int, rgb_color> led_colors(const effect_frame& frame)
{
    std::map<int, rgb_color> colors;
    for (const frame_step& step : frame.steps)
        if (step.kind == frame_step::entry)
            colors[step.led] = step.color;
    return colors;
}

// The frame's entries in sending order as (LED, colour).
using entry_list = std::vector<std::pair<int, rgb_color>>;

inline entry_list entries_of(const effect_frame& frame)
{
    entry_list all;
    for (const frame_step& step : frame.steps)
        if (step.kind == frame_step::entry)
            all.push_back({step.led, step.color});
    return all;
}

// The colour each key ends the frame with on the picture.
inline std::map<int, rgb_color> preview_colors(const effect_frame& frame)
{
    std::map<int, rgb_color> colors;
    for (const key_color& k : frame.previews)
        colors[k.key] = k.color;
    return colors;
}

// The number of entries of each packet, in sending order; checks on the way
// that entries are numbered 1, 2, 3 ... within each packet.
inline std::vector<int> packet_sizes(const effect_frame& frame, bool* numbered_in_order = nullptr)
{
    std::vector<int> sizes;
    int n = 0;
    bool in_order = true;
    for (const frame_step& step : frame.steps) {
        if (step.kind == frame_step::entry) {
            in_order = in_order && step.n == n + 1;
            n = step.n;
        } else if (step.kind == frame_step::send) {
            sizes.push_back(n);
            n = 0;
        }
    }
    if (numbered_in_order)
        *numbered_in_order = in_order && n == 0;
    return sizes;
}

inline int finish_count(const effect_frame& frame)
{
    int count = 0;
    for (const frame_step& step : frame.steps)
        count += step.kind == frame_step::finish;
    return count;
}

// Packets of 15 entries and the remainder.
inline std::vector<int> full_packets_and(int full, int remainder)
{
    std::vector<int> sizes(full, 15);
    if (remainder)
        sizes.push_back(remainder);
    return sizes;
}

// A gradient of all eleven stops whose entries are easy to tell apart:
// entry e (0..20) is (12e, 0, 240 − 12e); entry 21 repeats stop 10.
inline colour_stop_arrays ramp_stops()
{
    colour_stop_arrays s;
    for (int p = 0; p < colour_stop_arrays::stop_count; ++p) {
        s.stops[0][p] = 24 * p;
        s.stops[2][p] = 240 - 24 * p;
        s.present[p] = true;
    }
    return s;
}

// Entry e of the ramp's gradient, worked out by hand; entry 22 (23-entry
// form) is the midpoint of the ends.
inline rgb_color ramp_entry(int e)
{
    if (e == 21)
        return {240, 0, 0};
    if (e == 22)
        return {120, 0, 120};
    return {12 * e, 0, 240 - 12 * e};
}

// Columns layout, key and picture, and rows of keys drawn in several pieces
// and of a plain key: the keys the picture shows when the key lights, its
// extra parts first.
inline void add_extra_part_rows()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("key");
    QTest::addColumn<QVector<int>>("picture");
    QTest::newRow("ISO Enter") << 1 << 54 << QVector<int>{40, 54};
    QTest::newRow("JP Enter") << 2 << 55 << QVector<int>{41, 55};
    QTest::newRow("US Esc") << 0 << 0 << QVector<int>{104, 105, 0};
    QTest::newRow("US key 1") << 0 << 1 << QVector<int>{1};
}

} // namespace frame_probe
