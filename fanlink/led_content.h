#pragma once

#include <array>

// The LED bytes of the fan-controller and power-supply reports: twelve LEDs,
// three bytes each in the order green, red, blue. Plain arithmetic, no
// device access.

constexpr int fan_led_count = 12;
constexpr int colour_table_entries = 13;

using led_bytes = std::array<unsigned char, fan_led_count * 3>;

// Per-LED colours: r, g, b of each LED and a brightness factor per LED.
struct led_colours
{
    std::array<int, fan_led_count> r{};
    std::array<int, fan_led_count> g{};
    std::array<int, fan_led_count> b{};
    std::array<float, fan_led_count> factor{};
};

// The stored colours of a fan port or of the power supply that the level
// display shows. Entries 0..11 feed LEDs 0..11; the thirteenth is kept but
// never shown. Factors start at 0, so an unfilled table shows nothing.
struct colour_table
{
    std::array<int, colour_table_entries> r{};
    std::array<int, colour_table_entries> g{};
    std::array<int, colour_table_entries> b{};
    std::array<float, colour_table_entries> factor{};
};

// The byte of component c at factor f: truncated toward zero. The devices
// take one byte per component, so the component and the result are kept to
// 0..255 instead of letting the low eight bits wrap to another colour; a
// factor that is not a number lights nothing.
unsigned char led_byte(int c, float f);

// Every LED i shows (g[i], r[i], b[i]) scaled by factor[i].
led_bytes per_led_content(const led_colours& colours);

// One colour at one factor on all twelve LEDs.
led_bytes single_colour_content(int r, int g, int b, float factor);

// The audio level display of a colour table: mode 0 the whole ring follows
// the level, mode 1 a bar of LEDs grows with it, mode 2 a pair of LEDs turns
// with it over a faint ring. Levels run 0..100; other modes light nothing.
led_bytes level_display_content(int mode, int level, const colour_table& table);
