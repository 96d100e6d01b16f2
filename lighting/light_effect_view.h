#pragma once

#include "lighting/effects/colour_gradient.h"

#include <QStringList>
#include <QWidget>

class light_control_view;

// The colour stops as the settings page hands them over: red, green and blue
// of the 11 stops, and which stops are in use.
using colour_stop_values = decltype(colour_stop_arrays::stops);
using colour_stop_flags = decltype(colour_stop_arrays::present);

// The effect settings page under the keyboard picture: the effect list, the
// effects' settings panels, the colour editor and the saved patterns. It
// talks to the lighting page only through its signals and the operations
// the lighting page calls. Until the page's controls exist it holds the
// selected effect and otherwise keeps its operations as no-ops, so the
// lighting page's calls stay where they belong.
class light_effect_view : public QWidget
{
    Q_OBJECT
public:
    explicit light_effect_view(light_control_view* parent);

    void change_language();
    // Selects `index` in the effect list; a change of selection is reported
    // as effect_control_count.
    void set_effect_control_count(int index);
    void set_led_reset();
    void set_color_window(bool on);
    void set_stops_cover_visible(bool visible);
    // Sets the colour editor; reported back through effect_color_code.
    void change_color_init(int r, int g, int b);

    void restore_static_view(int mode, int bir);
    void restore_pulse_view(int mode, int speed);
    void restore_wave_view(int mode, int bir, int speed);
    void restore_gyrate_view(int mode, int bir, int speed);
    void restore_spectrum_view(int speed, int bir);
    void restore_reactive_view(int mode, int speed);
    void restore_arrow_view(int mode, int bir, int speed);
    void restore_ripple_view(int mode, int bir, int speed);
    void restore_rain_view(int mode, int bir, int speed);
    void restore_marquee_view(int mode, int mode2, int bir, int speed);
    void restore_music_view(int mode);

    // Selects a saved pattern; a change of selection is reported as
    // effect_r_base_layer_combo_count.
    void set_pattern_index(int index);
    void reload_pattern_combo();
    void light_effect_fist_load();
    void reload_pattern();

    int effect_control_index() const { return effect_index_; }

signals:
    // {effect index, setting code}, both as decimal text.
    void effect_mode_set(const QStringList& message);
    void effect_color_code(int r, int g, int b);
    void effect_control_count(int index);
    void effect_apply_signals();
    void effect_led_reset_emit();
    // The colour stops, then at once their presence flags.
    void effect_color_select_btn_rgb_array(const colour_stop_values& stops);
    void effect_color_select_btn_ishere(const colour_stop_flags& present);
    void effect_r_base_layer_combo_count(int index);

private:
    int effect_index_ = 0;
    int pattern_index_ = 0;
};
