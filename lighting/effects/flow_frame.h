#pragma once

#include "layouts/master_key_table.h"
#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"

#include <array>

// What a Flow frame reads, taken whole at the start of the frame.
struct flow_settings
{
    int mode = 0;                      // 1 the gradient (CUSTOMIZED), anything else `color` (FULL)
    int speed = 2;                     // kept for the panel; frames do not use it
    int brightness = 2;                // 0..4: 25 % of the colour per step
    colour_gradient gradient;          // 23 entries
    rgb_color color{255, 255, 255};
};

// Flow's key grid and one frame of it, in plain C++. A press starts two
// comets on the key's row of the arrow grid (Esc at row 0, column 0, the keys
// of a row in consecutive columns): a head of stage 10 beside the key, a tail
// counting down behind it, one running right and one left, one key per
// frame, each fading out against the end of its row. Stage 1 turns a key off.
class flow_frame
{
public:
    using settings_type = flow_settings;

    static constexpr int entries_per_packet = 13;
    static constexpr int head_stage = 10;
    // The right head is placed only left of this column, on every layout.
    static constexpr int right_head_bound = 20;

    explicit flow_frame(int layout_code);

    // Starts the comets of a press at (row, column); false, and nothing
    // changes, for a cell that holds no key.
    bool press(int row, int column);
    // Renders the stages, then moves every comet one key outward.
    effect_frame next(const flow_settings& settings);

    // The stage a cell shows in the next frame.
    int stage(int row, int column) const { return layers_[display][row][column]; }

    // The last key column of a row of the layout's arrow grid; -1 for a row
    // or layout the program does not know.
    static int last_key_column(int layout_code, int row);
    // A cell's colour at stage 2..10 (black at stage 1).
    static rgb_color stage_color(const flow_settings& settings, int stage);

private:
    enum layer { display, right, left, layer_count };
    using grid = std::array<std::array<int, max_grid_columns>, grid_rows>;

    void render(effect_frame& frame, const flow_settings& settings) const;
    void move();

    int layout_code_;
    std::array<grid, layer_count> layers_{};
};
