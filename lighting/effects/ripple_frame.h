#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"
#include "lighting/effects/ripple_fronts.h"

// What a Ripple frame reads, taken whole at the start of the frame.
struct ripple_settings
{
    int mode = 0;                  // 1 the gradient (CUSTOMIZED), anything else `color` (FULL)
    int speed = 2;                 // kept for the panel; frames do not use it
    int brightness = 2;            // 0..4: 20 % of the colour per step
    rgb_color color{255, 0, 0};
    colour_gradient gradient;      // 23 entries
};

// Ripple's key grid and one frame of it, in plain C++. Every press seeds a
// ripple at its cell of the layout's ripple grid (6 rows, 21 columns, JP 22);
// lit cells take one colour per frame and cells the fronts leave are turned
// black. US and KR send only the cells that changed and flush after a
// partial batch; ISO and JP resend every key every frame, flush at the end
// of each, and move runs of front cells whole.
class ripple_frame
{
public:
    using settings_type = ripple_settings;

    static constexpr int entries_per_packet = 13;
    static constexpr int last_gradient_entry = 22;

    explicit ripple_frame(int layout_code);

    // Seeds a ripple at (row, column); false, and nothing changes, for a cell
    // off the grid. Two presses of one cell before a frame give one seed.
    bool press(int row, int column) { return fronts_.seed(row, column); }
    // Drops every ripple in flight.
    void clear() { fronts_.clear(); }
    // Renders the grid, then moves the fronts one step and starts the seeded
    // ripples for the next frame.
    effect_frame next(const ripple_settings& settings);

    int colour_step() const { return colour_step_; }
    // True while some front or seed is on the grid.
    bool busy() const { return fronts_.busy(); }

private:
    rgb_color lit_color(const ripple_settings& settings);
    void render(effect_frame& frame, const ripple_settings& settings);

    int layout_code_;
    bool resend_all_;
    int colour_step_ = 0;
    ripple_fronts fronts_;
};
