/*
 * Applies numeric setting codes to an effect_settings object and restores its defaults. A code's
 * decade picks the kind of setting and its last digit is the value. The effect's row in
 * setting_fields turns that kind into a member pointer, so one switch serves every effect. The
 * result tells the caller whether a mode, another value or nothing was written.
 */
#include "lighting/effect_settings.h"

#include "lighting/lighting_log.h"

#include <algorithm>

// The inner lists are the red, green and blue channels, so a row's colour is read down the
// columns: row 0 is (255, 0, 255) and row 5 is (255, 0, 0).
six_colour_table effect_settings::default_music_rows()
{
    // magenta, blue, cyan, green, yellow, red from the top row down
    return {{255, 0, 0, 0, 255, 255}, {0, 0, 255, 255, 255, 0}, {255, 255, 255, 0, 0, 0}};
}

void effect_settings::reset_defaults()
{
    // The kept fields are copied into a fresh object that then replaces this one, so a field added
    // later is reset unless it is copied here too.
    effect_settings d;
    // The fan links and the temperature stages survive a reset.
    d.static_link = static_link;
    d.pulse_link = pulse_link;
    d.wave_link = wave_link;
    d.gyrate_link = gyrate_link;
    d.cpu_link = cpu_link;
    d.temperature_color_table = temperature_color_table;
    d.music_link = music_link;
    d.marquee_link = marquee_link;
    d.spectrum_link = spectrum_link;
    d.reactive_link = reactive_link;
    d.rain_link = rain_link;
    // Wave's direction resets to 0 although a new page starts with 1.
    d.wave_direction = 0;
    *this = d;
}

namespace {

// Which field each decade of a setting code writes, per effect; null where
// the effect ignores that decade.
struct effect_setting_fields {
    int effect_settings::*mode;
    int effect_settings::*direction;
    int effect_settings::*speed;
    int effect_settings::*brightness;
    bool effect_settings::*link;
    six_colour_table effect_settings::*colour_slots;
};

using S = effect_settings;

// Rows are indexed by effect number, so their order must follow it. Wave and Gyrate have their
// direction in the mode column: code 1 sets direction 1 and is reported as a mode.
const std::array<effect_setting_fields, effect_count> setting_fields = {{
    {&S::static_mode, nullptr, nullptr, &S::static_bir, &S::static_link, nullptr},
    {&S::pulse_mode, nullptr, &S::pulse_speed, nullptr, &S::pulse_link, nullptr},
    {&S::wave_direction, nullptr, &S::wave_speed, &S::wave_bir, &S::wave_link, nullptr},
    {&S::gyrate_direction, nullptr, &S::gyrate_speed, &S::gyrate_bir, &S::gyrate_link, nullptr},
    {nullptr, nullptr, &S::spectrum_speed, &S::spectrum_bir, &S::spectrum_link, nullptr},
    {&S::reactive_mode, nullptr, &S::reactive_speed, nullptr, &S::reactive_link, nullptr},
    {&S::arrow_mode, nullptr, &S::arrow_speed, &S::arrow_bir, nullptr, nullptr},
    {&S::ripple_mode, nullptr, &S::ripple_speed, &S::ripple_bir, nullptr, nullptr},
    {&S::rain_mode, nullptr, &S::rain_speed, &S::rain_bir, &S::rain_link, nullptr},
    {&S::marquee_mode, &S::marquee_direction, &S::marquee_speed, &S::marquee_bir, &S::marquee_link, nullptr},
    {&S::music_mode, nullptr, nullptr, nullptr, &S::music_link, &S::music_row_colors},
    {&S::cpu_source, nullptr, nullptr, nullptr, &S::cpu_link, &S::temperature_color_table},
}};

constexpr int slot_count = 6;

int step_0_to_4(int v)
{
    return std::clamp(v, 0, 4);
}

} // namespace

setting_result apply_setting_code(effect_settings& settings, int effect, int code, rgb_color current)
{
    if (effect < 0 || effect >= effect_count)
        return setting_result::ignored;
    const effect_setting_fields& f = setting_fields[static_cast<size_t>(effect)];
    // Integer division truncates toward zero, so -1 is a mode code of value -1.
    const int decade = code / 10;
    // Code 34 gives decade 3 and value 4; code 47 gives decade 4 and value 7, which is then
    // clamped to brightness 4.
    const int v = code - 10 * decade;
    switch (decade) {
    case 0:
        if (!f.mode)
            return setting_result::ignored;
        // Stored without clamping; decade 0 covers codes -9 to 9.
        settings.*f.mode = v;
        return setting_result::mode;
    case 1:
        if (!f.direction)
            return setting_result::ignored;
        settings.*f.direction = v;
        return setting_result::value;
    case 3:
        if (!f.speed)
            return setting_result::ignored;
        settings.*f.speed = step_0_to_4(v);
        return setting_result::value;
    case 4:
        if (!f.brightness)
            return setting_result::ignored;
        settings.*f.brightness = step_0_to_4(v);
        return setting_result::value;
    case 5:
        if (!f.link)
            return setting_result::ignored;
        settings.*f.link = v != 0;
        return setting_result::value;
    case 7:
        if (!f.colour_slots)
            return setting_result::ignored;
        // Decade 7 means codes 70 to 79, so v cannot be negative and only the upper bound needs a
        // test: 75 writes the last slot, 76 is ignored.
        if (v >= slot_count) {
            qCDebug(lcLighting) << "apply_setting_code() colour slot" << v << "outside the table, ignored";
            return setting_result::ignored;
        }
        (settings.*f.colour_slots).set(v, current);
        return setting_result::value;
    // Decades 2, 6 and 8 upward, and codes of -10 or less, write nothing.
    default:
        return setting_result::ignored;
    }
}
