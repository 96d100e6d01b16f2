#include "lighting/effects/marquee_path.h"

#include "layouts/key_table.h"

#include <array>
#include <vector>

namespace {

struct path_tables
{
    std::vector<int> key_of_step;
    // Extra parts by main key number.
    std::vector<std::vector<int>> parts_of_key;
};

std::array<path_tables, layout_count> build_tables()
{
    std::array<path_tables, layout_count> all;
    for (int layout = 0; layout < layout_count; ++layout) {
        path_tables& t = all[layout];
        const master_key_table table = master_table(layout);
        t.key_of_step.assign(key_count(layout), -1);
        t.parts_of_key.resize(table.size);
        for (const master_key_row& row : table) {
            if (row.is_key()) {
                if (row.marquee_step >= 0 && row.marquee_step < int(t.key_of_step.size()))
                    t.key_of_step[row.marquee_step] = row.key_number;
            } else if (table.contains(row.main_key)) {
                t.parts_of_key[row.main_key].push_back(row.key_number);
            }
        }
    }
    return all;
}

const path_tables* tables_of(int layout_code)
{
    static const auto all = build_tables();
    if (layout_code < 0 || layout_code >= layout_count)
        return nullptr;
    return &all[layout_code];
}

} // namespace

int marquee_step_count(int layout_code)
{
    const path_tables* t = tables_of(layout_code);
    return t ? int(t->key_of_step.size()) : 0;
}

int marquee_step_key(int layout_code, int step)
{
    const path_tables* t = tables_of(layout_code);
    if (!t || step < 0 || step >= int(t->key_of_step.size()))
        return -1;
    return t->key_of_step[step];
}

void marquee_light_key(frame_writer& out, int layout_code, int key, rgb_color color)
{
    const path_tables* t = tables_of(layout_code);
    if (!t || key < 0 || key >= int(t->parts_of_key.size()))
        return;
    for (int part : t->parts_of_key[key])
        out.preview(part, color);
    out.key(key, color);
}
