#pragma once

#include "lighting/colour_channels.h"
#include "lighting/effects/temperature_stages.h"

#include <array>

// Effect numbers as the settings page lists them; the companion's mode 9487
// starts the hidden demonstration.
enum effect_index : int {
    effect_static = 0,
    effect_pulse = 1,
    effect_wave = 2,
    effect_gyrate = 3,
    effect_spectrum = 4,
    effect_reactive = 5,
    effect_arrow = 6,
    effect_ripple = 7,
    effect_rain = 8,
    effect_marquee = 9,
    effect_music = 10,
    effect_cpu = 11,
    effect_count = 12,
    effect_hello_zq = 9487,
};

// Six colours: Sound Control's key rows (row 0 the top row) and System
// Temperature's stages. Engines read them every frame.
using six_colour_table = colour_channels<6>;

// The settings the lighting page keeps for every effect until the next apply.
// Member initialisers are the values a new page starts with.
struct effect_settings {
    int static_mode = 0;
    int static_bir = 4;
    bool static_link = false;
    rgb_color static_color{255, 0, 0};

    int pulse_mode = 0;
    int pulse_bir = 4;
    int pulse_speed = 4;
    bool pulse_link = false;
    rgb_color pulse_color{255, 0, 0};

    int wave_direction = 1;
    int wave_speed = 4;
    int wave_bir = 4;
    bool wave_link = false;

    int gyrate_direction = 0;
    int gyrate_bir = 4;
    int gyrate_speed = 4;
    bool gyrate_link = false;

    int arrow_mode = 0;
    int arrow_speed = 4;
    int arrow_bir = 4;

    int cpu_source = 0;
    bool cpu_link = false;
    temperature_stages temperature_color_table = default_temperature_stages();

    int music_mode = 0;
    six_colour_table music_row_colors = default_music_rows();
    bool music_link = false;

    int marquee_mode = 0;
    int marquee_direction = 0;
    int marquee_bir = 4;
    int marquee_speed = 4;
    bool marquee_link = false;

    int spectrum_bir = 4;
    int spectrum_speed = 4;
    bool spectrum_link = false;

    int reactive_mode = 0;
    int reactive_speed = 4;
    int reactive_bir = 4;
    bool reactive_link = false;
    rgb_color reactive_color{255, 0, 0};

    int ripple_mode = 0;
    int ripple_speed = 4;
    int ripple_bir = 4;

    int rain_mode = 0;
    int rain_speed = 4;
    int rain_bir = 4;
    bool rain_link = false;

    // LED RESET: every mode, speed, brightness and remembered colour returns
    // to its default and the music rows to their six colours; the fan links
    // and the temperature stages are kept.
    void reset_defaults();

    static six_colour_table default_music_rows();
};

// What a setting code did to one effect's settings.
enum class setting_result {
    ignored,  // a decade the effect does not use, or a slot outside the table
    mode,     // decade 0: the effect's mode (or direction, or sensor) changed
    value,    // speed, brightness, fan link, direction or a colour slot changed
};

// Applies setting code `code` to effect `effect`: decade code / 10 picks what
// is set (0 mode, 1 Snake Marquee direction, 3 speed, 4 brightness, 5 fan
// link, 7 colour slot), code - 10 * decade is the value. Speed and brightness
// are clamped to 0..4; slot codes copy `current` into slot 0..5 and ignore
// 76..79. Other decades and effects outside 0..11 are ignored.
setting_result apply_setting_code(effect_settings& settings, int effect, int code, rgb_color current);
