/*
 * Computes one Sound Control frame from a table of rules, so the three modes share a single loop
 * over rows, cells and keys. Each cell compares one band level with a threshold and takes its
 * row's colour or black. The writer puts the keys on the picture and into packets, which the rule
 * closes after given steps.
 */
#include "lighting/effects/music_frame.h"

#include "lighting/effects/effect_layout.h"
#include "lighting/effects/music_tables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// What makes a cell lit and where packets end, per mode.
struct music_rule
{
    bool bottom_row_first;
    bool band_per_step;      // MODE 1: the cell's band is its step; else the row's
    int row_factor;          // threshold = row_factor × (5 − row) + step_factor × step
    int step_factor;
    std::vector<int> send_after;
};

const std::array<music_rule, music_mode_count> rules{{
    {true, true, 17, 0, {0, 5, 10}},
    {false, false, 0, 12, {0, 10, 20}},
    {false, false, 0, 10, {0, 3, 6, 9}},
}};

class music_writer
{
public:
    explicit music_writer(effect_frame& frame) : frame_(frame) {}

    void key(int layout_code, int key, rgb_color color)
    {
        // The picture comes first, so a key without an LED still shows there; it takes no entry
        // number.
        frame_.previews.push_back({key, color});
        const int led = effect_led_of_key(layout_code, key);
        if (led < 0)
            return;
        frame_.add_entry(++n_, led, color);
    }

    void send()
    {
        frame_.add_send();
        // Entry numbers start again at 1 in the next packet.
        n_ = 0;
    }

    void finish()
    {
        frame_.add_finish();
    }

private:
    effect_frame& frame_;
    int n_ = 0;
};

} // namespace

effect_frame music_frame(int mode, int layout_code, const band_levels& levels,
                         const colour_channels<6>& row_colors)
{
    effect_frame frame;
    if (mode < 0 || mode >= music_mode_count || !effect_layout_known(layout_code))
        return frame;
    const music_rule& rule = rules[std::size_t(mode)];
    music_writer writer(frame);
    for (int i = 0; i < music_key_rows; ++i) {
        const int row = rule.bottom_row_first ? music_key_rows - 1 - i : i;
        const rgb_color row_color = clamped_color(row_colors.at(row));
        const music_row& cells = music_row_cells(mode, layout_code, row);
        for (int step = 0; step < int(cells.size()); ++step) {
            const int level = levels[std::size_t(rule.band_per_step ? step : row)];
            // In MODE 1 the row at index 3 gives 17 × (5 − 3) = 34, so level 35 lights it and 34
            // does not. In MODE 2 column 3 gives 36 in every row.
            const int threshold = rule.row_factor * (music_key_rows - 1 - row) + rule.step_factor * step;
            const rgb_color color = level > threshold ? row_color : rgb_color{};
            for (int key : cells[std::size_t(step)])
                writer.key(layout_code, key, color);
            if (std::find(rule.send_after.begin(), rule.send_after.end(), step) != rule.send_after.end())
                writer.send();
        }
    }
    writer.finish();
    return frame;
}
