#include "lighting/effects/ripple_batch_writer.h"

#include "layouts/key_table.h"
#include "lighting/effects/effects_log.h"

#include <array>

namespace {

// Per layout and key number, the extra parts that light with that key.
using extra_parts = std::vector<std::vector<int>>;

std::array<extra_parts, layout_count> collect_extra_parts()
{
    std::array<extra_parts, layout_count> parts;
    for (int layout = 0; layout < layout_count; ++layout) {
        const master_key_table table = master_table(layout);
        parts[layout].resize(table.size);
        for (const master_key_row& row : table)
            if (!row.is_key() && table.contains(row.main_key))
                parts[layout][row.main_key].push_back(row.key_number);
    }
    return parts;
}

// The extra parts of the layout's key `key`; none for a key off the table.
const std::vector<int>& extra_parts_of(int layout, int key)
{
    static const std::array<extra_parts, layout_count> parts = collect_extra_parts();
    static const std::vector<int> none;
    const bool known = layout >= 0 && layout < layout_count && key >= 0
                       && key < static_cast<int>(parts[layout].size());
    return known ? parts[layout][key] : none;
}

} // namespace

ripple_batch_writer::ripple_batch_writer(effect_frame& frame, int layout_code, int batch_size,
                                         bool finish_every_batch)
    : frame_(frame)
    , layout_code_(layout_code)
    , batch_size_(batch_size)
    , finish_every_batch_(finish_every_batch)
{
}

void ripple_batch_writer::add(int led, rgb_color color)
{
    if (led < 0 || led >= led_count) {
        qCDebug(lcEffects) << "no LED for a grid cell:" << led;
        return;
    }
    ++n_;
    frame_step step;
    step.kind = frame_step::entry;
    step.n = n_;
    step.led = led;
    step.color = color;
    frame_.steps.push_back(step);
    mirror(led, color);
    if (n_ == batch_size_)
        send();
}

void ripple_batch_writer::mirror(int led, rgb_color color)
{
    const int key = key_table::key_from_led(layout_code_, led);
    if (key == key_none)
        return;
    for (int part : extra_parts_of(layout_code_, key))
        frame_.previews.push_back({part, color});
    frame_.previews.push_back({key, color});
}

void ripple_batch_writer::send()
{
    if (n_ == 0)
        return;
    frame_step step;
    step.kind = frame_step::send;
    frame_.steps.push_back(step);
    n_ = 0;
    if (finish_every_batch_)
        finish();
}

void ripple_batch_writer::finish()
{
    frame_step step;
    step.kind = frame_step::finish;
    frame_.steps.push_back(step);
}

effect_frame ripple_batch_writer::single_key(int layout_code, int led, rgb_color color)
{
    effect_frame frame;
    ripple_batch_writer writer(frame, layout_code, 1, true);
    writer.add(led, color);
    return frame;
}
