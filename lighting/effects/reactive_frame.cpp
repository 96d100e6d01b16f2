/*
 * Holds the fades of pressed keys on the ripple grid. A press sets a cell to full level and
 * returns an immediate frame for that key alone; next then walks the grid, sends the active cells
 * and lowers their levels. Colours persist in the cells, which is how CUSTOMIZED colours wait for
 * a press.
 */
#include "lighting/effects/reactive_frame.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_random.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/ripple_batch_writer.h"

reactive_frame::reactive_frame(int layout_code)
    : layout_code_(layout_code)
    , columns_(ripple_columns(layout_code))
{
}

rgb_color reactive_frame::faded(rgb_color color, int level, int brightness)
{
    // colour × level / 39 × brightness × 20 / 100, truncated once at the end
    constexpr int divisor = full_level * 100;
    // At level 39 and brightness 4 the scale is 39 × 4 × 20 = 3120, so 255 becomes 255 × 3120 /
    // 3900 = 204.
    const int scale = level * clamped_level(brightness) * 20;
    return {color.r * scale / divisor, color.g * scale / divisor, color.b * scale / divisor};
}

std::optional<effect_frame> reactive_frame::press(int row, int column, const reactive_settings& settings)
{
    if (row < 0 || row >= grid_rows || column < 0 || column >= columns_)
        return std::nullopt;
    const int led = key_table::led_from_ripple(layout_code_, row, column);
    if (led == led_none)
        return std::nullopt;
    cell& c = cells_[row][column];
    c.level = full_level;
    c.active = true;
    // Mode 1 matches neither branch and keeps the colour already in the cell, placed by
    // set_customized_color.
    if (settings.mode == 0)
        c.color = settings.color;
    else if (settings.mode == 2)
        c.color = random_effect_color();
    const rgb_color now = faded(c.color, full_level, settings.brightness);
    qCDebug(lcEffects) << "mode_reactive_mode_effect()" << led << now.r << now.g << now.b;
    return ripple_batch_writer::single_key(layout_code_, led, now);
}

void reactive_frame::clear_colors()
{
    for (auto& row : cells_)
        for (cell& c : row) {
            // This drops the CUSTOMIZED colours too, so they have to be set again before a press
            // in that mode shows anything but black.
            c.color = {};
            c.active = false;
        }
}

void reactive_frame::set_customized_color(const key_color_table& colors)
{
    for (int key = 0; key < key_color_table::size; ++key) {
        const int position = key_table::ripple_from_key(layout_code_, key);
        if (position == pos_none)
            continue;
        // A position packs row and column as row × 100 + column: 312 is row 3, column 12.
        const int row = position / 100;
        const int column = position % 100;
        if (row < grid_rows && column < columns_)
            cells_[row][column].color = colors.at(key);
    }
}

effect_frame reactive_frame::next(const reactive_settings& settings)
{
    qCDebug(lcEffects) << "light_reactive_compute()";
    effect_frame frame;
    ripple_batch_writer writer(frame, layout_code_, entries_per_packet, false);
    for (int row = 0; row < grid_rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            cell& c = cells_[row][column];
            if (!c.active)
                continue;
            writer.add(key_table::led_from_ripple(layout_code_, row, column),
                       faded(c.color, c.level, settings.brightness));
            // Level 0 is sent once as black before the cell goes inactive; without that frame the
            // key would keep its last faint colour.
            if (c.level > 0)
                --c.level;
            else
                c.active = false;
        }
    }
    // Full packets have already gone out from add; this sends the remainder.
    writer.send();
    writer.finish();
    return frame;
}
