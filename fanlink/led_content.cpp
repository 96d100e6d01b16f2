#include "fanlink/led_content.h"

#include <algorithm>

namespace {

// A computed brightness as the byte a device gets: truncated toward zero
// and kept to 0..255 (a NaN gives 0).
unsigned char to_byte(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 255.0)
        return 255;
    return static_cast<unsigned char>(static_cast<int>(value));
}

// One component as the devices take it; stored colours and the effects'
// 150 % fan rings may run past 255 or below 0.
float component(int c)
{
    return static_cast<float>(std::clamp(c, 0, 255));
}

// Entry i of per-LED colours or of a colour table, in the devices' order:
// green, red, blue.
struct led_entry
{
    std::array<int, 3> grb;
    float factor;
};

template <typename Colours>
led_entry entry(const Colours& colours, int i)
{
    return { { colours.g[i], colours.r[i], colours.b[i] }, colours.factor[i] };
}

template <typename Rule>
void set_led(led_bytes& bytes, int led, const led_entry& e, Rule rule)
{
    for (int k = 0; k < 3; ++k)
        bytes[3 * led + k] = to_byte(rule(component(e.grb[k]) * e.factor));
}

// How many of the eleven level steps k × 100 / 12 (k = 1..11: 8, 16, 25,
// ... 91) the level reaches: the length of the bar in mode 1 and the place
// of the turning pair in mode 2.
int steps_reached(int level)
{
    int reached = 0;
    for (int k = 1; k < fan_led_count; ++k)
        reached += level >= k * 100 / fan_led_count ? 1 : 0;
    return reached;
}

bool level_in_range(int level)
{
    return level >= 0 && level <= 100;
}

led_bytes level_display_follow(int level, const colour_table& table)
{
    led_bytes bytes{};
    for (int i = 0; i < fan_led_count; ++i)
        set_led(bytes, i, entry(table, i), [level](float scaled) {
            return static_cast<double>(scaled * static_cast<float>(level)) / 100.0;
        });
    return bytes;
}

led_bytes level_display_bar(int level, const colour_table& table)
{
    led_bytes bytes{};
    if (!level_in_range(level))
        return bytes;
    const int lit = steps_reached(level);
    const auto full = [level](float scaled) {
        return static_cast<double>(scaled * static_cast<float>(level)) / 100.0;
    };
    for (int i = 0; i <= lit; ++i)
        set_led(bytes, i, entry(table, i), full);
    if (lit + 1 < fan_led_count)
        set_led(bytes, lit + 1, entry(table, lit + 1), [full](float scaled) { return full(scaled) * 0.1; });
    return bytes;
}

led_bytes level_display_pair(int level, const colour_table& table)
{
    led_bytes bytes{};
    for (int i = 0; i < fan_led_count; ++i)
        set_led(bytes, i, entry(table, i), [](float scaled) { return static_cast<double>(scaled) * 0.1; });
    if (!level_in_range(level))
        return bytes;
    const int first = steps_reached(level);
    for (const int i : { first, (first + fan_led_count / 2) % fan_led_count })
        set_led(bytes, i, entry(table, i), [](float scaled) { return static_cast<double>(scaled); });
    return bytes;
}

} // namespace

unsigned char led_byte(int c, float f)
{
    return to_byte(component(c) * f);
}

led_bytes per_led_content(const led_colours& colours)
{
    led_bytes bytes{};
    for (int i = 0; i < fan_led_count; ++i)
        set_led(bytes, i, entry(colours, i), [](float scaled) { return static_cast<double>(scaled); });
    return bytes;
}

led_bytes single_colour_content(int r, int g, int b, float factor)
{
    const std::array<unsigned char, 3> grb{ led_byte(g, factor), led_byte(r, factor), led_byte(b, factor) };
    led_bytes bytes{};
    for (int i = 0; i < fan_led_count; ++i)
        std::copy(grb.begin(), grb.end(), bytes.begin() + 3 * i);
    return bytes;
}

led_bytes level_display_content(int mode, int level, const colour_table& table)
{
    switch (mode) {
    case 0: return level_display_follow(level, table);
    case 1: return level_display_bar(level, table);
    case 2: return level_display_pair(level, table);
    default: return {};
    }
}
