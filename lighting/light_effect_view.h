#pragma once

#include "lighting/colour_stop_editor.h"
#include "lighting/effect_settings.h"
#include "lighting/effects/colour_gradient.h"
#include "storage/readini_map.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class eliding_combo;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class light_arrow_view;
class light_control_view;
class light_cpu_view;
class effect_swatch_panel;
class light_effect_color_label;
class light_gyrate_view;
class light_marquee_view;
class light_music_view;
class light_pulse_view;
class light_rain_view;
class light_reactive_view;
class light_ripple_view;
class light_spectrum_view;
class light_static_view;
class light_wave_view;

// The colour stops as the settings page hands them over: red, green and blue
// of the 11 stops, and which stops are in use.
using colour_stop_values = decltype(colour_stop_arrays::stops);
using colour_stop_flags = decltype(colour_stop_arrays::present);

// The effect settings page under the keyboard picture. The left half picks
// the effect (the EFFECT list, APPLY, LED RESET and the effect's settings
// panel); the right half holds the saved patterns with the gradient-stop
// editor under an opaque cover, and the colour editor (palette, R/G/B and
// colour-code edits, ten presets) under a translucent one. It talks to the
// lighting page only through its signals and the operations the lighting
// page calls.
class light_effect_view : public QWidget
{
    Q_OBJECT
public:
    explicit light_effect_view(light_control_view* parent);

    void change_language();
    // Selects `index` in the effect list, shows the effect's panel and
    // reports the choice as effect_control_count, even when the effect was
    // already selected, so the lighting page always prepares the picture
    // and the covers for the effect's current mode.
    void set_effect_control_count(int index);
    // LED RESET: the list back to Static, the panels to their defaults,
    // pattern 1 loaded.
    void set_led_reset();
    // The translucent cover over the colour editor; palette clicks are
    // refused while it is up.
    void set_color_window(bool on);
    void set_stops_cover_visible(bool visible);

    // Restoring a panel from the lighting record: highlighted buttons, then
    // the speed and brightness sliders (whose changes report their codes).
    void restore_static_view(int zone, int bir);
    void restore_pulse_view(int zone, int speed);
    void restore_wave_view(int direction, int bir, int speed);
    void restore_gyrate_view(int direction, int bir, int speed);
    void restore_spectrum_view(int speed, int bir);
    void restore_reactive_view(int zone, int speed);
    void restore_arrow_view(int zone, int bir, int speed);
    void restore_ripple_view(int zone, int bir, int speed);
    void restore_rain_view(int zone, int bir, int speed);
    void restore_marquee_view(int zone, int direction, int bir, int speed);
    void restore_music_view(int mode);
    // The fan link a record restores shows on the effect's panel too.
    void restore_fan_link(int effect, bool linked);

    // Colour editor.
    // Sets the current colour when the lighting page chooses it (another
    // effect, a restored record, LED RESET): the ring, the R, G, B edits and
    // the colour code show it, and it is reported back once through
    // effect_color_code. No stop or panel swatch takes it.
    void change_color_init(int r, int g, int b);
    // The same display without the report, for a colour the lighting page
    // already holds (one the companion app set).
    void show_current_colour(int r, int g, int b);
    // The Sound Control rows and System Temperature stages as the lighting
    // page holds them, whoever set them (the panel, the companion app, LED
    // RESET); sends nothing.
    void show_swatch_colours(const six_colour_table& rows, const six_colour_table& stages);
    // Sets the current colour with every display: edits, colour code, the
    // selected stop and the Sound Control or System Temperature swatch.
    void light_effect_color_label_effect_set_color(int r, int g, int b);
    void change_color_function();
    void emit_effect_color_select_btn_rgb_array_function();
    QString refresh_stops_gradient();
    void re_clier_color(int pattern_index);
    readini_map paraseProfile() const;

    // Saved patterns.
    // Selects a saved pattern; a change of selection loads it. Positions the
    // list does not hold are ignored.
    void set_pattern_index(int index);
    void reload_pattern_combo();
    void light_effect_fist_load();
    void reload_pattern();

    int effect_control_index() const;
    rgb_color current_colour() const { return {current_r, current_g, current_b}; }
    const colour_stop_editor& stop_editor() const { return stops_; }
    bool palette_accepts_clicks() const { return palette_enabled; }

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

public slots:
    void effect_control_function();
    void effect_apply_function();
    void effect_led_reset_function();

    void effect_static_mode_set(int code);
    void effect_puls_mode_set(int code);
    void effect_cpu_mode_set(int code);
    void effect_music_mode_set(int code);
    void effect_wave_mode_set(int code);
    void effect_gyrate_mode_set(int code);
    void effect_spectrum_mode_set(int code);
    void effect_arrow_mode_set(int code);
    void effect_marquee_mode_set(int code);
    void effect_reactive_mode_set(int code);
    void effect_ripple_mode_set(int code);
    void effect_rain_mode_set(int code);

    void key_r_add_insertcombo_function();
    void key_r_dle_insertcombo_function();
    void key_r_base_layer_combo_function(int index);

    void color_ctrl_rgb_edit_change();
    void color_add_btn_function();
    void color_del_btn_function();
    void light_effect_color_label_effect_1_function();
    void light_effect_color_label_effect_2_function();
    void light_effect_color_label_effect_3_function();
    void light_effect_color_label_effect_4_function();
    void light_effect_color_label_effect_5_function();
    void light_effect_color_label_effect_6_function();
    void light_effect_color_label_effect_7_function();
    void light_effect_color_label_effect_8_function();
    void light_effect_color_label_effect_9_function();
    void light_effect_color_label_effect_10_function();
    void color_ctrl_color_code_edit_function();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Construction.
    void init_effect_combo();
    void fill_effect_combo();
    void style_effect_buttons(const QString& font_family);
    // Every button's caption in the current language, each in the size at
    // which it fits its button.
    void show_button_captions();
    void init_pattern_combo();
    void init_color_editor();
    void init_rgb_edit(int row, const QString& caption, const QString& picture, const QString& text);
    void init_preset_swatches();
    void init_sub_pages();
    void connect_sub_pages();
    void hide_all_sub_pages();
    void show_stops_cover();

    // Setting codes from the panels.
    void relay(const char* slot_name, int effect, int code);
    void relay_stop_mode(const char* slot_name, int effect, int code);

    // Colour editor.
    void preset_clicked(int number);
    void set_rgb_edits(rgb_color c);
    void set_code_edit(rgb_color c);
    void pick_palette(const QPoint& at);
    void colour_selected_stop();
    void show_selected_colour(rgb_color c);
    effect_swatch_panel* swatch_panel(int effect) const;
    void show_selected_swatch_colour();
    void end_stop_selection();
    void show_colour(rgb_color c);
    void sync_markers();
    void send_stops_after_edit();

    // Saved patterns.
    void key_r_insertcombo();
    void key_r_change_all_color_readprofile();
    void save_selected_pattern();
    void set_pattern_entry_gradient(int index, const saved_pattern& pattern);

    QString page_font_family;
    QString label_style;
    QString button_style;
    QString effect_button_style;
    bool palette_enabled = true;
    colour_stop_editor stops_;
    QImage palette_picture_;

    light_static_view* static_view = nullptr;
    light_pulse_view* pulse_view = nullptr;
    light_wave_view* wave_view = nullptr;
    light_gyrate_view* gyrate_view = nullptr;
    light_spectrum_view* spectrum_view = nullptr;
    light_reactive_view* reactive_view = nullptr;
    light_ripple_view* ripple_view = nullptr;
    light_rain_view* rain_view = nullptr;
    light_marquee_view* marquee_view = nullptr;
    light_arrow_view* arrow_view = nullptr;
    light_cpu_view* cpu_view = nullptr;
    light_music_view* music_view = nullptr;
    // The panels by effect index.
    std::array<QWidget*, 12> sub_pages{};

    QLabel* divider = nullptr;
    QLabel* effect_label = nullptr;
    eliding_combo* effect_combo = nullptr;
    QPushButton* apply_button = nullptr;
    QPushButton* led_reset_button = nullptr;

    QLabel* palette_label = nullptr;
    QLabel* stops_control_label = nullptr;
    QSlider* gradient_bar = nullptr;
    QPushButton* add_stop_button = nullptr;
    QPushButton* del_stop_button = nullptr;
    std::array<QLineEdit*, 3> rgb_edits{};
    QLabel* color_code_label = nullptr;
    QLineEdit* code_edit = nullptr;
    std::array<light_effect_color_label*, 10> preset_swatches{};
    QLabel* colour_cover = nullptr;

    QLabel* pattern_label = nullptr;
    QComboBox* pattern_combo = nullptr;
    QPushButton* pattern_add_button = nullptr;
    QPushButton* pattern_del_button = nullptr;
    QLabel* stops_cover = nullptr;

    int current_r = 255;
    int current_g = 0;
    int current_b = 0;
    std::array<QLabel*, colour_stop_editor::slot_count> markers{};
};
