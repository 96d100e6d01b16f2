/*
 * Turns the key tables round: a table row names its step, while the effects ask for the key at a
 * step. The step count and the step lookup read the same per-layout vector, so a step below the
 * count is always a valid index.
 */
#include "lighting/effects/marquee_path.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"

#include <array>
#include <vector>

namespace {

// Per layout, the key at each step of the path.
using path_table = std::vector<int>;

std::array<path_table, layout_count> build_paths()
{
    std::array<path_table, layout_count> all;
    for (int layout = 0; layout < layout_count; ++layout) {
        path_table& key_of_step = all[layout];
        // A step that no row claims stays -1, the same answer as off the path.
        key_of_step.assign(key_count(layout), -1);
        for (const master_key_row& row : master_table(layout))
            if (row.is_key() && row.marquee_step >= 0 && row.marquee_step < int(key_of_step.size()))
                key_of_step[row.marquee_step] = row.key_number;
    }
    return all;
}

const path_table* path_of(int layout_code)
{
    // Built for all layouts at the first call and only read afterwards.
    static const auto all = build_paths();
    if (!effect_layout_known(layout_code))
        return nullptr;
    return &all[layout_code];
}

} // namespace

int marquee_step_count(int layout_code)
{
    const path_table* path = path_of(layout_code);
    return path ? int(path->size()) : 0;
}

int marquee_step_key(int layout_code, int step)
{
    const path_table* path = path_of(layout_code);
    if (!path || step < 0 || step >= int(path->size()))
        return -1;
    return (*path)[step];
}

void marquee_light_key(frame_writer& out, int layout_code, int key, rgb_color color)
{
    // A number the table does not contain reaches neither picture nor packet.
    if (!master_table(layout_code).contains(key))
        return;
    for (int part : effect_extra_parts(layout_code, key))
        out.preview(part, color);
    out.key(key, color);
}
