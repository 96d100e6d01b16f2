#include "lighting/light_effect_view.h"

#include "lighting/light_control_view.h"
#include "lighting/lighting_log.h"

light_effect_view::light_effect_view(light_control_view* parent)
    : QWidget(parent)
{
}

void light_effect_view::change_language() {}

void light_effect_view::set_effect_control_count(int index)
{
    qCDebug(lcLighting) << "set_effect_control_count()" << index;
    if (index == effect_index_)
        return;
    effect_index_ = index;
    emit effect_control_count(index);
}

void light_effect_view::set_led_reset() {}
void light_effect_view::set_color_window(bool) {}
void light_effect_view::set_stops_cover_visible(bool) {}
// The colour editor takes the colour and reports it back as the current one.
void light_effect_view::change_color_init(int r, int g, int b)
{
    emit effect_color_code(r, g, b);
}

void light_effect_view::restore_static_view(int, int) {}
void light_effect_view::restore_pulse_view(int, int) {}
void light_effect_view::restore_wave_view(int, int, int) {}
void light_effect_view::restore_gyrate_view(int, int, int) {}
void light_effect_view::restore_spectrum_view(int, int) {}
void light_effect_view::restore_reactive_view(int, int) {}
void light_effect_view::restore_arrow_view(int, int, int) {}
void light_effect_view::restore_ripple_view(int, int, int) {}
void light_effect_view::restore_rain_view(int, int, int) {}
void light_effect_view::restore_marquee_view(int, int, int, int) {}
void light_effect_view::restore_music_view(int) {}

// Selecting a pattern reports its index back, so the lighting record keeps
// the profile's pattern.
void light_effect_view::set_pattern_index(int index)
{
    if (index == pattern_index_)
        return;
    pattern_index_ = index;
    emit effect_r_base_layer_combo_count(index);
}
void light_effect_view::reload_pattern_combo() {}
void light_effect_view::light_effect_fist_load() {}
void light_effect_view::reload_pattern() {}
