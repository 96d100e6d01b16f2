#pragma once

#include "layouts/master_key_table.h"
#include "lighting/effects/effect_frame.h"
#include "lighting/effects/key_color_table.h"

#include <array>
#include <optional>

// What a Reactive frame and press read, taken whole.
struct reactive_settings
{
    int mode = 0;                  // 0 FULL, 1 CUSTOMIZED, 2 RANDOM
    rgb_color color{255, 0, 0};    // the colour of FULL
    int brightness = 4;            // 0..4: 20 % of the colour per step
    bool link = false;             // kept; Reactive has no fan output
};

// Reactive's key grid and one frame of it, in plain C++. A pressed key lights
// at once at full level and fades to black over the following 40 frames.
// Keys sit on the ripple grid; each cell keeps its colour, its fade level and
// whether it is fading.
class reactive_frame
{
public:
    using settings_type = reactive_settings;

    static constexpr int entries_per_packet = 15;
    static constexpr int full_level = 39;

    explicit reactive_frame(int layout_code);

    // Starts the fade of the key at (row, column) in the colour of the mode
    // (RANDOM draws a new one) and returns its light for now: a batch of its
    // own. Nothing for a cell that holds no key.
    std::optional<effect_frame> press(int row, int column, const reactive_settings& settings);
    // Forgets every cell's colour and stops every fade.
    void clear_colors();
    // The colours of CUSTOMIZED, by key number, placed on the grid.
    void set_customized_color(const key_color_table& colors);
    // Sends every fading key at its level and steps the fades down; one
    // flush per frame, also when nothing fades.
    effect_frame next(const reactive_settings& settings);

    // A colour at fade level 0..39 and brightness 0..4.
    static rgb_color faded(rgb_color color, int level, int brightness);

private:
    struct cell
    {
        int level = 0;
        rgb_color color;
        bool active = false;
    };
    using grid = std::array<std::array<cell, max_grid_columns>, grid_rows>;

    int layout_code_;
    int columns_;
    grid cells_{};
};
