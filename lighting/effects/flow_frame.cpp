/*
 * Animates key presses as comets held in two grids, one running right and one running left. The
 * display grid holds the brighter stage of the two and is the only one drawn. A press writes to
 * the moving grids alone, and next draws before it moves, so a press first shows in the second
 * frame after it, already one key further out.
 */
#include "lighting/effects/flow_frame.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/ripple_batch_writer.h"

#include <algorithm>

namespace {

// The last key column of rows 0..5 of each layout's arrow grid.
constexpr int last_key_columns[layout_count][grid_rows] = {
    {19, 20, 20, 15, 16, 12},   // US
    {19, 20, 19, 16, 17, 12},   // ISO
    {19, 21, 19, 16, 17, 14},   // JP
    {19, 20, 20, 15, 16, 14},   // KR
};

// Per stage 0..10: the share of the colour in tenths (stage 1 is black).
constexpr int stage_tenths[flow_frame::head_stage + 1] = {0, 0, 5, 6, 7, 7, 8, 8, 9, 9, 10};

} // namespace

flow_frame::flow_frame(int layout_code)
    : layout_code_(layout_code)
{
}

int flow_frame::last_key_column(int layout_code, int row)
{
    const bool known = layout_code >= 0 && layout_code < layout_count && row >= 0 && row < grid_rows;
    return known ? last_key_columns[layout_code][row] : -1;
}

rgb_color flow_frame::stage_color(const flow_settings& settings, int stage)
{
    // Stages 0 and 1 and values off the scale give black, which also keeps the table and gradient
    // indexes in range.
    if (stage < 2 || stage > head_stage)
        return {};
    // The gradient is read in steps of two from the head backwards: stage 10 takes entry 0, stage
    // 9 entry 2, stage 2 entry 16.
    const rgb_color base = settings.mode == 1 ? settings.gradient.at(2 * (head_stage - stage)) : settings.color;
    // colour × stage share × brightness / 4, in exact integer arithmetic
    const int scale = stage_tenths[stage] * clamped_level(settings.brightness) * 25;
    // A scale of 1000 is the full colour, reached at stage 10 with brightness 4. Stage 2 at
    // brightness 2 gives 5 * 2 * 25 = 250, so a channel of 255 becomes 63.
    return {base.r * scale / 1000, base.g * scale / 1000, base.b * scale / 1000};
}

bool flow_frame::press(int row, int column)
{
    // An unknown row or layout has -1 as its last column, so this test rejects every column there
    // before the grids are indexed.
    if (column < 0 || column > last_key_column(layout_code_, row))
        return false;
    layers_[right][row][column] = 9;
    layers_[left][row][column] = 9;
    // In a shorter row the head may land past the last key; move reads only up to that key, so
    // such a head disappears.
    if (column + 1 < right_head_bound)
        layers_[right][row][column + 1] = head_stage;
    if (column - 1 >= 0)
        layers_[left][row][column - 1] = head_stage;
    return true;
}

effect_frame flow_frame::next(const flow_settings& settings)
{
    effect_frame frame;
    render(frame, settings);
    move();
    qCDebug(lcEffects) << "light_arrow_compute_array_finish()";
    return frame;
}

void flow_frame::render(effect_frame& frame, const flow_settings& settings) const
{
    ripple_batch_writer writer(frame, layout_code_, entries_per_packet, true);
    for (int row = 0; row < grid_rows; ++row) {
        const int last = last_key_column(layout_code_, row);
        for (int column = 0; column <= last; ++column) {
            const int stage = layers_[display][row][column];
            // Stage 1 is still sent, as black, to turn the key off; cells at stage 0 are left out
            // of the frame.
            if (stage > 0)
                writer.add(key_table::led_from_arrow(layout_code_, row, column),
                           stage_color(settings, stage));
        }
    }
    writer.send();
}

void flow_frame::move()
{
    // The new positions go into fresh grids, so a comet moved to the next cell is not moved again
    // in the same pass.
    grid moved_right{};
    grid moved_left{};
    for (int row = 0; row < grid_rows; ++row) {
        const int last = last_key_column(layout_code_, row);
        for (int c = 0; c <= last; ++c) {
            const int v = layers_[right][row][c];
            if (v == 0)
                continue;
            // At the last key nothing moves on; the cell counts down one stage per frame until it
            // is 0.
            if (c == last) {
                moved_right[row][c] = v - 1;   // runs into the end of the row
                continue;
            }
            // The stage moves on and leaves a copy one lower behind: 9, 10 in columns 5 and 6
            // become 8, 9, 10 in columns 5 to 7. Column 0 keeps no copy in this grid; its fading
            // comes from the left grid.
            moved_right[row][c + 1] = v;
            if (c != 0)
                moved_right[row][c] = v - 1;
        }
        // Runs from the end downwards, so a lit cell's own countdown is written after, and
        // replaces, the stage its right neighbour passed on.
        for (int c = last; c >= 0; --c) {
            const int v = layers_[left][row][c];
            if (v == 0)
                continue;
            if (c == 0) {
                moved_left[row][c] = v - 1;
                continue;
            }
            moved_left[row][c - 1] = v;
            moved_left[row][c] = v - 1;
        }
    }
    // Where comets cross, the higher stage shows: 9 over 4 gives 9. Each comet keeps its own grid,
    // so neither is changed by the meeting.
    for (int row = 0; row < grid_rows; ++row)
        for (int c = 0; c < max_grid_columns; ++c)
            layers_[display][row][c] = std::max(moved_right[row][c], moved_left[row][c]);
    layers_[right] = moved_right;
    layers_[left] = moved_left;
}
