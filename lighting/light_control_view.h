#pragma once

#include "lighting/customized_colors.h"
#include "lighting/effects/effect_frame.h"
#include "lighting/effects/key_color_table.h"
#include "lighting/effect_settings.h"
#include "lighting/last_lighting_frame.h"
#include "lighting/light_effect_view.h"
#include "lighting/light_record.h"
#include "lighting/effects/lighting_packet.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QTimer;
class VyroPlusRGB_Lib;
class joined_notice;
class keyboard_view;
class light_arrow_cmd;
class light_cpu_cmd;
class light_effect_cmd;
class light_gyrate_cmd;
class light_hello_zq_cmd;
class light_marquee_cmd;
class light_music_cmd;
class light_pulse_cmd;
class light_rain_cmd;
class light_reactive_cmd;
class light_ripple_cmd;
class light_spectrum_cmd;
class light_static_cmd;
class light_wave_cmd;

// The lighting page: the keyboard picture, the effect settings page below
// it, and the effect engines. It applies, stops and resets effects, keeps
// every effect's settings, the profile's lighting record and custom per-key
// colours, and relays the running effect's packets to the keyboard as its
// one outgoing signal, effect_control_cmd.
//
// Only the engine that the last apply started may reach the keyboard and the
// fans: packets, flush requests and fan colours of any other engine (a frame
// still in flight from an effect that has just been stopped) are dropped.
class light_control_view : public QWidget
{
    Q_OBJECT
public:
    explicit light_control_view(QWidget* parent = nullptr);

    // Packets of the page itself: the flush 0xC0 0xF0, and the whole
    // keyboard in one colour followed by a flush.
    void set_led_flush();
    void set_led_full(int r, int g, int b);
    // Stops every effect, forgets the key-driven flags and the lighting last
    // sent; sends nothing.
    void all_timer_stop();
    // Sends the last whole lighting frame again (nothing when there is none
    // since the last stop): a keyboard that missed it shows what the window
    // shows. A streaming effect's next frame replaces it anyway.
    void resend_lighting();
    void change_language_light_ctrl();

    // Applying effects and the lighting record.
    void socke_change_mode(int effect);
    void apply_effect_static();
    void apply_pulse_function();
    void apply_wave_function();
    void apply_gyrate_function();
    void apply_spectrum_function();
    void apply_reactive_function();
    void apply_arrow_function();
    void apply_ripple_function();
    void apply_rain_function();
    void apply_marquee_function();
    void apply_music_function();
    void apply_cpu_function();
    void apply_effect_hello_zq();
    readini_map makeMapToProfile(int effect, int mode, int mode2, int r, int g, int b, int speed, int bir,
                                 int pattern, bool sync);
    void hot_key_change_light_effect();
    void read_light_apply();
    // False when the record could not be written.
    bool write_default_light_apply();
    void read_pattern_and_customized_color();
    void reload_pattern();

    // Setting codes of the effects (0..11; others are ignored).
    void light_control_set_flag(int effect, int code);
    void set_mode_color(int r, int g, int b);
    void def_light_flag_data_set();

    // Custom per-key colours.
    void set_customized_keyboard_view();
    void read_customized_color();
    // False when the colours could not be written.
    bool save_customized_color();
    void reset_customized_color();

    // Keys and companion commands.
    void start_function_by_key(int row, int column);
    void start_function_by_soket_key(int key);
    void socke_change_mode_dir(int effect, int code);
    void socke_effect_mode_set_function(int effect, int code);
    void socke_change_music_mode(int mode);
    void socke_change_pattern(int index);
    void socke_set_pulse_color(int r, int g, int b);
    void socke_set_color(int r, int g, int b);

    // What the page holds, for the pages and tests that look at it.
    const effect_settings& settings() const { return settings_; }
    const customized_colors& custom_colors() const { return custom_; }
    rgb_color current_color() const { return {current_color_r, current_color_g, current_color_b}; }
    int current_effect_index() const { return current_effect; }
    int pattern() const { return pattern_index; }
    bool mirrors_picture() const { return keyview_mirror_flag; }
    keyboard_view* picture() const { return keyboard; }
    light_effect_view* settings_page() const { return effect_view; }
    // The engine whose packets reach the keyboard now, if any.
    const QObject* streaming_engine() const { return streaming_; }
    // Whether key presses start Flow, Ripple or Reactive.
    bool answers_keys() const { return arrow_key_flag || ripple_key_flag || reactive_key_flag; }

signals:
    // One 64-byte lighting packet, valid only during the emit.
    void effect_control_cmd(unsigned char* command);

public slots:
    void connect_cmd_sand_cmd_function(const QByteArray& packet);
    void connect_cmd_sand_cmd_finish_function();
    void connect_keyview_change_signle_color_function(int key, int r, int g, int b);
    void connect_keyview_change_all_color_function(int r, int g, int b, int a);

    void connect_apply_function();
    void connect_reset_function();
    void timer_mode_plus_signle_function();
    void timer_mode_music_mode_1_function();

    // Fan mirroring: the running effect's fan colours to the fan link.
    void connect_cmd_vyro_compute_color_sand_cmd_function(const fan_ring_colors& ring);
    void connect_cmd_vyro_compute_next_cmd_function();
    void connect_cmd_sand_cmd_vyro_full_function(int r, int g, int b);
    void connect_cmd_sand_cmd_vyro_music_function(int mode, int level);
    void connect_vyro_is_finish();

    void connect_effect_mode_set_function(const QStringList& message);
    void connect_set_coloe_code_function(int r, int g, int b);
    void connect_set_effect_control_function(int index);
    void connect_effect_r_base_layer_combo_count_functio(int index);
    void connect_color_select_btn_rgb_array_function(const colour_stop_values& stops);
    void connect_color_select_btn_ishere_function(const colour_stop_flags& present);

    void keyboard_customized_left_function(int key);
    void keyboard_customized_right_function(int key);
    void connect_keyboard_view_set_function(int mode);

private:
    void init_keyboard_view();
    void init_effect_view();
    void connect_effect_mode();
    void init_light_cmd();
    void connect_engine(light_effect_cmd* engine, bool mirrored = true);
    bool streams(const QObject* engine) const { return engine == streaming_; }
    void notify_fans_if(bool link);
    void share_colour_tables();
    void send_packet(const lighting_packet& packet);
    void emit_packet(const lighting_packet& packet);

    void apply_effect(int effect);
    void write_light_record(int effect);
    void black();
    void picture_all(rgb_color c);
    void custom_view();
    void paint_custom_key(int key, rgb_color c);
    key_color_table custom_colours_for_apply();
    // The files of a profile's lighting.
    enum class lighting_file { record, custom_colours };
    // Tells which file of the current profile could not be saved; what
    // fails while the notice waits or is open joins it.
    void tell_unsaved(lighting_file file);
    void restore_settings_page(const light_record& record);

    void light_control_set_static_flag(int code);
    void light_control_set_pulse_flag(int code);
    void light_control_set_wave_flag(int code);
    void light_control_set_gyrate_flag(int code);
    void light_control_set_spectrum_flag(int code);
    void light_control_set_reactive_flag(int code);
    void light_control_set_arrow_flag(int code);
    void light_control_set_ripple_flag(int code);
    void light_control_set_rain_flag(int code);
    void light_control_set_marquee_flag(int code);
    void light_control_set_music_flag(int code);
    void light_control_set_cpu_flag(int code);
    void set_stop_arrow_ripple_mode(int code);
    void set_rain_marquee_mode(int code);

    QTimer* pulse_timer = nullptr;
    QTimer* music_timer = nullptr;
    VyroPlusRGB_Lib* fan_lib = nullptr;
    keyboard_view* keyboard = nullptr;
    light_effect_view* effect_view = nullptr;
    light_music_cmd* music_cmd = nullptr;
    light_pulse_cmd* pulse_cmd = nullptr;
    light_cpu_cmd* cpu_cmd = nullptr;
    light_spectrum_cmd* spectrum_cmd = nullptr;
    light_wave_cmd* wave_cmd = nullptr;
    light_gyrate_cmd* gyrate_cmd = nullptr;
    light_arrow_cmd* arrow_cmd = nullptr;
    light_ripple_cmd* ripple_cmd = nullptr;
    light_reactive_cmd* reactive_cmd = nullptr;
    light_rain_cmd* rain_cmd = nullptr;
    light_marquee_cmd* marquee_cmd = nullptr;
    light_static_cmd* static_cmd = nullptr;
    light_hello_zq_cmd* hello_cmd = nullptr;
    const QObject* streaming_ = nullptr;
    last_lighting_frame sent_frame_;

    int pattern_index = 0;
    int current_effect = effect_static;
    int current_color_r = 255;
    int current_color_g = 0;
    int current_color_b = 0;
    customized_colors custom_;
    joined_notice* unsaved_notice_ = nullptr;
    colour_stop_arrays stops_ = default_stops();
    bool reactive_key_flag = false;
    bool arrow_key_flag = false;
    bool ripple_key_flag = false;
    bool keyview_mirror_flag = true;
    // While a profile's stored lighting is shown again, applies send but
    // store nothing.
    bool restoring_ = false;
    effect_settings settings_;

    static colour_stop_arrays default_stops();
};
