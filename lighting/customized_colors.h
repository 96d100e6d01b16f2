#pragma once

#include "lighting/colour_channels.h"

#include <QString>

#include <array>
#include <vector>

// The profile's custom per-key colours, indexed by key number of the current
// layout; (0, 0, 0) is a key without a colour of its own. Static, Pulse and
// Reactive read the three channel arrays directly.
struct customized_colors : colour_channels<115> {
    static constexpr int key_count = 115;

    void clear();

    // Takes the entries the layout uses from CUSTOMIZED.ini's three lists:
    // US 0..110; ISO 0..111, JP 0..114 and KR 0..112 when the red list is that
    // long, else 0..110 with the layout's later entries cleared. Fields that
    // are missing or not numbers read as 0 and values are clamped to 0..255.
    void read_lists(const QString& red, const QString& green, const QString& blue, int layout);

    // The three lists to store: 115 decimal fields each, joined by ",".
    std::array<QString, 3> to_lists() const;
};

// The key numbers whose custom colours the picture shows, in ascending order
// (extra part swatches of multi-part keys are left out); empty for an
// unknown layout.
const std::vector<int>& customized_view_keys(int layout);
