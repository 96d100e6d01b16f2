#include "lighting/effects/gyrate_frame.h"

#include "lighting/effects/gyrate_tables.h"

#include <algorithm>

namespace {

constexpr int sector_count = 23;
constexpr int last_counter = sector_count - 1;

// 50 % at brightness 0 up to 150 % at brightness 4, no more than a fan takes.
int fan_level(int value, int brightness)
{
    return std::clamp(value * (brightness + 2) * 25 / 100, 0, 255);
}

} // namespace

gyrate_frame::gyrate_frame(int layout_code)
    : layout_code_(layout_code)
{
    fan_.r[0] = 255;
}

int gyrate_frame::entry_of(int direction, int sector, int counter)
{
    if (direction == 0)
        return (sector + counter) % sector_count;
    const int e = counter - sector;
    return e < 0 ? e + 22 : e;
}

effect_frame gyrate_frame::next(const gradient_settings& s)
{
    effect_frame frame;
    if (s.direction != 0 && s.direction != 1)
        return frame;
    if (counter_ > last_counter)
        counter_ = 0;

    const key_group_list& sectors = gyrate_sectors(layout_code_, s.direction);
    frame_writer out(frame, layout_code_);
    const int percent = frame_brightness_percent(s.brightness);
    for (int i = 0; i < static_cast<int>(sectors.size()); ++i) {
        const int e = entry_of(s.direction, i, counter_);
        out.group(sectors[i], s.gradient, s.preview, e, percent);
    }
    out.send();
    out.finish();

    if (s.link) {
        turn_fan_ring(s);
        frame.fan_ring = fan_;
    }
    ++counter_;
    return frame;
}

// Fan LED i shows entry (c + i) mod 23, the same way round for both
// directions; at the last counter the LEDs keep the previous frame's colours.
void gyrate_frame::turn_fan_ring(const gradient_settings& s)
{
    if (counter_ >= last_counter)
        return;
    for (int i = 0; i < fan_ring_colors::led_count; ++i) {
        const int e = (counter_ + i) % sector_count;
        fan_.r[i] = fan_level(s.gradient.red(e), s.brightness);
        fan_.g[i] = fan_level(s.gradient.green(e), s.brightness);
        fan_.b[i] = fan_level(s.gradient.blue(e), s.brightness);
    }
}
