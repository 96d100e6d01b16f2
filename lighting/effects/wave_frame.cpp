#include "lighting/effects/wave_frame.h"

#include "lighting/effects/wave_tables.h"

#include <array>

namespace {

constexpr int last_counter = 20;

} // namespace

wave_frame::wave_frame(int layout_code)
    : layout_code_(layout_code)
{
}

int wave_frame::entry_of(int direction, int group, int counter)
{
    if (direction == 0 || direction == 3) {
        const int e = group + counter;
        return e > 21 ? e - 20 : e;
    }
    const int e = counter - group;
    return e < 0 ? e + 20 : e;
}

effect_frame wave_frame::next(const gradient_settings& s)
{
    effect_frame frame;
    if (s.direction < 0 || s.direction > 3)
        return frame;
    if (counter_ > last_counter)
        counter_ = 0;

    const bool columns = s.direction < 2;
    const key_group_list& groups = columns ? wave_columns(layout_code_) : wave_rows(layout_code_);
    frame_writer out(frame, layout_code_);
    const int percent = frame_brightness_percent(s.brightness);
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        const int e = entry_of(s.direction, i, counter_);
        out.group(groups[i], s.gradient, s.preview, e, percent);
        // A column travels in a packet of its own; rows share packets.
        if (columns)
            out.send();
    }
    out.send();
    out.finish();

    if (s.link)
        frame.fan_ring = fan_ring(s.gradient, counter_);
    ++counter_;
    return frame;
}

fan_ring_colors wave_frame::fan_ring(const colour_gradient& gradient, int counter)
{
    // Distance of each fan LED from LED 8 around the ring of 12.
    static constexpr std::array<int, 12> distance{4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3};
    // The strip the window slides over: three black entries, the 22
    // gradient entries, two black ones.
    constexpr int strip_lead = 3;
    constexpr int gradient_entries = 22;

    fan_ring_colors ring;
    for (int k = 0; k < fan_ring_colors::led_count; ++k) {
        const int e = counter + distance[k] - strip_lead;
        const bool lit = e >= 0 && e < gradient_entries;
        ring.r[k] = lit ? gradient.red(e) : 0;
        ring.g[k] = lit ? gradient.green(e) : 0;
        ring.b[k] = lit ? gradient.blue(e) : 0;
    }
    return ring;
}
