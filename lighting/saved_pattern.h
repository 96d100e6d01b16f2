#pragma once

#include "lighting/effects/colour_gradient.h"
#include "storage/readini_map.h"

#include <QString>
#include <QVector>

#include <array>
#include <utility>

// One saved gradient pattern as the pattern files hold it: the 11 stop
// colours with their presence flags, and the VColor triple that is read with
// the pattern and written back unchanged.
struct saved_pattern
{
    static constexpr int stop_count = colour_stop_arrays::stop_count;
    static constexpr int last_stop = stop_count - 1;

    colour_stop_arrays stops;
    std::array<int, 3> vcolor{};

    // Positions 0 and 10 are in use until a pattern says otherwise, so the
    // gradient has both ends before any file is read.
    saved_pattern();

    // The five values of a pattern file (RColor, GColor, BColor, VColor,
    // YValue). Missing entries read 0, colours are clamped to 0..255, a
    // middle flag counts only when it is exactly "1", and the two ends are
    // always in use.
    static saved_pattern from_values(const std::array<QString, 5>& values);

    // The map the pattern writer takes: {"pattern": {RColor, GColor, BColor,
    // VColor, YValue}}. A position not in use is written as 0 in all four
    // lists, whatever colour it still holds.
    readini_map to_map() const;

    rgb_color colour(int position) const;
    void set_colour(int position, rgb_color c);
    bool in_use(int position) const { return stops.present[std::size_t(position)]; }

    // The gradient's stops as (offset, colour): both ends always, and each
    // middle position in use at offset 0.k.
    QVector<std::pair<double, rgb_color>> gradient_stops() const;

    // The gradient as style-sheet text, a horizontal qlineargradient with the
    // same stops, in the form the bar and the PATTERN list are styled with.
    QString gradient_text() const;
};
