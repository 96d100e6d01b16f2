// The effect settings page: construction, the effect list and the effects'
// settings panels, the relays of their setting codes, APPLY, LED RESET, the
// restore operations and the retranslation. The colour editor, the stop
// editor and the saved patterns are in light_effect_view_colours.cpp.
#include "lighting/light_effect_view.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "lighting/effect_settings.h"
#include "lighting/effects/light_arrow_view.h"
#include "lighting/effects/light_cpu_view.h"
#include "lighting/effects/light_gyrate_view.h"
#include "lighting/effects/light_marquee_view.h"
#include "lighting/effects/light_music_view.h"
#include "lighting/effects/light_pulse_view.h"
#include "lighting/effects/light_rain_view.h"
#include "lighting/effects/light_reactive_view.h"
#include "lighting/effects/light_ripple_view.h"
#include "lighting/effects/light_spectrum_view.h"
#include "lighting/effects/light_static_view.h"
#include "lighting/effects/light_wave_view.h"
#include "lighting/light_control_view.h"
#include "lighting/lighting_log.h"
#include "platform/caption_fit.h"
#include "platform/eliding_combo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using style_text::picture_url;

// The effect list in effect_index order.
const std::array<const char*, effect_count> effect_names{
    QT_TRANSLATE_NOOP("light_effect_view", "Static"),
    QT_TRANSLATE_NOOP("light_effect_view", "Pulse"),
    QT_TRANSLATE_NOOP("light_effect_view", "Wave"),
    QT_TRANSLATE_NOOP("light_effect_view", "Spiral Rainbow"),
    QT_TRANSLATE_NOOP("light_effect_view", "Spectrum Cycling"),
    QT_TRANSLATE_NOOP("light_effect_view", "Reactive"),
    QT_TRANSLATE_NOOP("light_effect_view", "Flow"),
    QT_TRANSLATE_NOOP("light_effect_view", "Ripple"),
    QT_TRANSLATE_NOOP("light_effect_view", "Randrop"),
    QT_TRANSLATE_NOOP("light_effect_view", "Snake Marquee"),
    QT_TRANSLATE_NOOP("light_effect_view", "Sound Control"),
    QT_TRANSLATE_NOOP("light_effect_view", "System Temperature"),
};

// In page coordinates and shared by all twelve panels, which therefore lie exactly on top of each
// other; effect_control_function has to hide the old one before it shows the next.
const QRect sub_page_geometry(0, 58, 475, 220);
// Wide enough for the longest effect name of every language at the list's
// size; a longer one is cut with "…" and shows whole as a tool tip.
const QRect effect_list_geometry(38, 33, 200, 23);
// Given in pixels, not points, so the names keep their height inside the 23-pixel-high list
// whatever the desktop's font scaling.
constexpr int effect_list_pixel_size = 12;
constexpr int full_level = 4;   // speed and brightness after LED RESET

// The Wave panel numbers its buttons 0 up, 1 down, 2 left, 3 right; the
// effect's directions are 0 left, 1 right, 2 top to bottom, 3 bottom to top.
// A restored or reset direction lights the button that sends it.
int wave_button_for_direction(int direction)
{
    // Indexed by direction. Direction 0 (left) gives button 2 and direction 1 (right) gives button
    // 3, but direction 2 (top to bottom) gives button 0, the up button, since that is the one that
    // sends it.
    static constexpr std::array<int, 4> buttons{2, 3, 0, 1};
    // The range test comes before the index, so a direction outside 0..3 cannot read past the
    // table. It gives -1, a number that none of the four buttons has.
    return direction >= 0 && direction < 4 ? buttons[std::size_t(direction)] : -1;
}

} // namespace

// The order of the steps matters. The styles come first because the init methods use them. The
// effect list is filled before it is connected, so its first selection does not run
// effect_control_function while the panels are still null. The panels must exist before
// connect_sub_pages and hide_all_sub_pages use them, and show_button_captions needs all six
// buttons, which the effect, pattern and colour parts create between them.
light_effect_view::light_effect_view(light_control_view* parent)
    : QWidget(parent)
    , page_font_family(QStringLiteral("Arial Unicode MS"))
{
    // Qt hands this sheet down to the children as well, so a child that needs another background,
    // such as the effect list, sets its own sheet over it.
    setStyleSheet(QStringLiteral("QWidget{background-color: rgb(15, 15, 15);}"));
    setGeometry(0, 0, 960, 360);
    // The captions' boxes are sized for a small face; a pixel size keeps
    // them whole whichever family stands in for the named one.
    label_style = QStringLiteral("color:white;  font-family:") + page_font_family + QStringLiteral("; font-size:10px;");
    // The same picture serves the normal and the pressed state below; a press shows only in the
    // caption turning from white to red.
    const QString page_button = picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_out_204_910.472.png"));
    // The pattern and stop buttons' captions are sized in pixels too, by
    // show_button_captions: a desktop's larger default font would cut them.
    button_style = QStringLiteral("QPushButton{border-image:") + page_button
                   + QStringLiteral("; background:transparent; color:white; font-family:")
                   + page_font_family + QStringLiteral(";} QPushButton:pressed{border-image:") + page_button
                   + QStringLiteral("; background:transparent; color:red;}");

    init_effect_combo();
    init_pattern_combo();
    init_color_editor();
    init_sub_pages();
    connect_sub_pages();
    // Child widgets that were not hidden explicitly appear together with their parent, so without
    // this call all twelve panels would show at once, stacked in one place.
    hide_all_sub_pages();
    // The list already stands at entry 0, selected by its first insert before the connection was
    // made. No change signal will follow for it, so the Static panel has to be shown by hand to
    // match.
    static_view->show();
    show_button_captions();
    sync_markers();
}

void light_effect_view::init_effect_combo()
{
    divider = new QLabel(this);
    divider->setGeometry(480, 12, 2, 305);
    divider->setStyleSheet(QStringLiteral("border-image:")
                           + picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_1202_03_718.408.png")) + ';');

    effect_label = new QLabel(tr("EFFECT"), this);
    effect_label->setGeometry(38, 12, 133, 12);
    effect_label->setStyleSheet(label_style);

    effect_combo = new eliding_combo(this);
    effect_combo->setObjectName(QStringLiteral("effect_combo"));
    effect_combo->setGeometry(effect_list_geometry);
    fill_effect_combo();
    // Connected only after the fill above. The slot hides panels and raises the stops cover,
    // neither of which exists yet at this point of the construction.
    connect(effect_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &light_effect_view::effect_control_function);

    apply_button = new QPushButton(this);
    apply_button->setObjectName(QStringLiteral("apply_button"));
    apply_button->setGeometry(138, 293, 96, 22);
    led_reset_button = new QPushButton(this);
    led_reset_button->setObjectName(QStringLiteral("led_reset_button"));
    led_reset_button->setGeometry(253, 293, 96, 22);
    // Only prepares the style text with the starting font. The buttons get it when
    // show_button_captions runs at the end of the constructor, and change_language prepares it
    // again with ui_font_family.
    style_effect_buttons(QStringLiteral("Arial Unicode MS"));
    connect(apply_button, &QPushButton::released, this, &light_effect_view::effect_apply_function);
    connect(led_reset_button, &QPushButton::released, this, &light_effect_view::effect_led_reset_function);
}

// Empties the list (reported as -1 once connected) and inserts the twelve
// names (the first insert reported as 0).
void light_effect_view::fill_effect_combo()
{
    effect_combo->clear();
    // The size is filled in before the family is appended, so nothing in a font name can be taken
    // for a place marker. The sheet is set again on each fill because ui_font_family may have
    // changed since the last one.
    effect_combo->setStyleSheet(QStringLiteral("background-color: rgb(38,38,38); color:white; "
                                               "border: 1px rgb(132,132,132); font-size:%1px; font-family:")
                                    .arg(effect_list_pixel_size)
                                + ui_font_family + QStringLiteral(";"));
    // The names are only marked for translation in the table and are looked up here, so a refill
    // picks up the language now installed. Inserting them in table order is what makes a list
    // index equal to an effect number.
    for (const char* name : effect_names)
        effect_combo->addItem(tr(name));
}

// Changes only the stored text, not the buttons: show_button_captions must run afterwards for the
// new font to be seen.
void light_effect_view::style_effect_buttons(const QString& font_family)
{
    const QString picture = picture_url(QStringLiteral("Image/eff/UI-Design-2016_Keyboard_out2_132_373.641.png"));
    effect_button_style = QStringLiteral("QPushButton{border-image:") + picture
                        + QStringLiteral("; color:white; background:transparent; font-family:") + font_family
                        + QStringLiteral(";} QPushButton:pressed{color:red;}");
}

// Sets caption and style together for the six picture buttons. APPLY and LED RESET take
// effect_button_style, the pattern and stop buttons take button_style, so both texts must be ready
// before the call.
void light_effect_view::show_button_captions()
{
    show_button_caption(apply_button, tr("APPLY"), effect_button_style, picture_button_sizes);
    show_button_caption(led_reset_button, tr("LED RESET"), effect_button_style, picture_button_sizes);
    show_button_caption(pattern_add_button, tr("ADD"), button_style, picture_button_sizes);
    show_button_caption(pattern_del_button, tr("DEL"), button_style, picture_button_sizes);
    show_button_caption(add_stop_button, tr("ADD STOP"), button_style, picture_button_sizes);
    show_button_caption(del_stop_button, tr("DEL STOP"), button_style, picture_button_sizes);
}

// Created in this order, each the page's child at the same place; the list
// shows one at a time.
void light_effect_view::init_sub_pages()
{
    static_view = new light_static_view(this);
    pulse_view = new light_pulse_view(this);
    wave_view = new light_wave_view(this);
    gyrate_view = new light_gyrate_view(this);
    spectrum_view = new light_spectrum_view(this);
    arrow_view = new light_arrow_view(this);
    reactive_view = new light_reactive_view(this);
    ripple_view = new light_ripple_view(this);
    rain_view = new light_rain_view(this);
    marquee_view = new light_marquee_view(this);
    cpu_view = new light_cpu_view(this);
    music_view = new light_music_view(this);
    // This order is by effect number and differs from the creation order above: Reactive is 5 and
    // Flow 6, Sound Control is 10 and System Temperature 11. The list index is used directly as
    // the index here, so a swapped pair would show the wrong panel for an effect.
    sub_pages = {static_view, pulse_view, wave_view, gyrate_view, spectrum_view, reactive_view,
                 arrow_view, ripple_view, rain_view, marquee_view, music_view, cpu_view};
    for (QWidget* panel : sub_pages)
        panel->setGeometry(sub_page_geometry);
}

void light_effect_view::connect_sub_pages()
{
    // A panel's signal carries only its setting code. Each one goes to a slot of its own, because
    // that slot is what adds the effect number before the code leaves the page.
    connect(static_view, &light_static_view::effect_static_mode_change, this, &light_effect_view::effect_static_mode_set);
    connect(pulse_view, &light_pulse_view::effect_plus_mode_change, this, &light_effect_view::effect_puls_mode_set);
    connect(wave_view, &light_wave_view::effect_wave_mode_change, this, &light_effect_view::effect_wave_mode_set);
    connect(gyrate_view, &light_gyrate_view::effect_gyrate_mode_change, this, &light_effect_view::effect_gyrate_mode_set);
    connect(spectrum_view, &light_spectrum_view::effect_spectrum_mode_change, this,
            &light_effect_view::effect_spectrum_mode_set);
    connect(reactive_view, &light_reactive_view::effect_reactive_mode_change, this,
            &light_effect_view::effect_reactive_mode_set);
    connect(arrow_view, &light_arrow_view::effect_arrow_mode_change, this, &light_effect_view::effect_arrow_mode_set);
    connect(ripple_view, &light_ripple_view::effect_ripple_mode_change, this, &light_effect_view::effect_ripple_mode_set);
    connect(rain_view, &light_rain_view::effect_rain_mode_change, this, &light_effect_view::effect_rain_mode_set);
    connect(marquee_view, &light_marquee_view::effect_marquee_mode_change, this,
            &light_effect_view::effect_marquee_mode_set);
    connect(music_view, &light_music_view::effect_music_mode_change, this, &light_effect_view::effect_music_mode_set);
    connect(cpu_view, &light_cpu_view::effect_cpu_mode_change, this, &light_effect_view::effect_cpu_mode_set);
    // These two panels have swatches of their own. Choosing one updates the shown colour at once,
    // and effect_control_function makes the same call when the effect changes, so the shown colour
    // follows the swatch in both cases.
    for (effect_swatch_panel* panel : {swatch_panel(effect_music), swatch_panel(effect_cpu)})
        connect(panel, &effect_swatch_panel::swatch_chosen, this,
                &light_effect_view::show_selected_swatch_colour);
}

void light_effect_view::hide_all_sub_pages()
{
    for (QWidget* panel : sub_pages)
        panel->hide();
    // Covered is the starting state after each change of effect; whoever needs the stops takes the
    // cover away again afterwards. Going through this method also ends a stop selection left from
    // the previous effect.
    show_stops_cover();
}

// A picked colour recolours a stop only while its editor is on screen: the
// cover going up (another effect, or a mode without stops) ends the stop
// selection.
void light_effect_view::show_stops_cover()
{
    stops_cover->show();
    // Siblings created or raised later would otherwise lie above the cover and stay within reach
    // of the mouse.
    stops_cover->raise();
    end_stop_selection();
}

int light_effect_view::effect_control_index() const
{
    // Gives -1 while the list is empty, which happens briefly during a refill.
    return effect_combo->currentIndex();
}

void light_effect_view::effect_control_function()
{
    // Read from the list and not from the signal's argument, because set_effect_control_count also
    // calls this method directly. Choosing Wave (2), for example, hides all panels, raises the
    // cover and lowers it again, shows panel 2 and then emits 2.
    const int index = effect_combo->currentIndex();
    qCDebug(lcLighting) << "effect_control_function()" << index;
    hide_all_sub_pages();
    // A refill reports -1 when the list is emptied. No panel is shown then and the stops stay
    // covered.
    if (index >= 0 && index < effect_count) {
        // Only the gradient effects take the stops whatever their mode.
        if (index == effect_wave || index == effect_gyrate)
            stops_cover->hide();
        sub_pages[std::size_t(index)]->show();
    }
    // Emitted for -1 too, so a receiver must check the index before using it as an effect number.
    emit effect_control_count(index);
    // Once the lighting page has taken the effect, so the colour shown now is
    // told to it for this effect.
    show_selected_swatch_colour();
}

void light_effect_view::set_effect_control_count(int index)
{
    qCDebug(lcLighting) << "set_effect_control_count()" << index;
    // QComboBox sends no change signal when the index stays the same. Calling the method directly
    // makes a repeated choice refresh the panel and emit effect_control_count as well; in the
    // other branch the list's signal does that, so the work is done once either way.
    if (index == effect_combo->currentIndex())
        effect_control_function();
    else
        effect_combo->setCurrentIndex(index);
}

void light_effect_view::effect_apply_function()
{
    qCDebug(lcLighting) << "effect_apply_function()";
    // Carries no data: the effect and its settings have been reported earlier, through
    // effect_control_count and effect_mode_set, and the receiver is expected to hold them.
    emit effect_apply_signals();
}

void light_effect_view::effect_led_reset_function()
{
    qCDebug(lcLighting) << "effect_led_reset_function()";
    // Only announces the press. The panels go back to their reset state when set_led_reset is
    // called, which this method does not do itself.
    emit effect_led_reset_emit();
}

// ---- relays of the panels' setting codes ------------------------------------

void light_effect_view::relay(const char* slot_name, int effect, int code)
{
    // The slot name serves the log alone.
    qCDebug(lcLighting) << slot_name << code;
    // The message is always two decimal strings, the effect number first and the code second. Code
    // 1 from the Flow panel, for example, leaves as "6" and "1".
    emit effect_mode_set({QString::number(effect), QString::number(code)});
}

// Flow and Ripple use the stops only in their colour-stop mode (1).
void light_effect_view::relay_stop_mode(const char* slot_name, int effect, int code)
{
    // Codes 0 to 9 are treated as modes here: 1 uncovers the stops, and the others cover them and
    // end the selection. A code outside that range leaves the cover as it is, so changing another
    // setting in the colour-stop mode does not close the stop editor.
    if (code >= 0 && code <= 9) {
        if (code == 1)
            stops_cover->hide();
        else
            show_stops_cover();
    }
    // Outside the test above, so every code is passed on, whether or not it touched the cover.
    relay(slot_name, effect, code);
}

// These slots differ only in the effect number they add. Flow and Ripple are the two that go
// through relay_stop_mode, because their mode decides whether the stops can be used.
void light_effect_view::effect_static_mode_set(int code) { relay("effect_static_mode_set()", effect_static, code); }
void light_effect_view::effect_puls_mode_set(int code) { relay("effect_puls_mode_set()", effect_pulse, code); }
void light_effect_view::effect_cpu_mode_set(int code) { relay("effect_cpu_mode_set()", effect_cpu, code); }
void light_effect_view::effect_music_mode_set(int code) { relay("effect_music_mode_set()", effect_music, code); }
void light_effect_view::effect_wave_mode_set(int code) { relay("effect_wave_mode_set()", effect_wave, code); }
void light_effect_view::effect_gyrate_mode_set(int code) { relay("effect_gyrate_mode_set()", effect_gyrate, code); }
void light_effect_view::effect_spectrum_mode_set(int code)
{
    relay("effect_spectrum_mode_set()", effect_spectrum, code);
}
void light_effect_view::effect_arrow_mode_set(int code)
{
    // Mode 1 of Flow opens the stop editor here; without this route the cover raised by the change
    // of effect would stay up.
    relay_stop_mode("effect_arrow_mode_set()", effect_arrow, code);
}
void light_effect_view::effect_marquee_mode_set(int code)
{
    relay("effect_marquee_mode_set()", effect_marquee, code);
}
void light_effect_view::effect_reactive_mode_set(int code)
{
    relay("effect_reactive_mode_set()", effect_reactive, code);
}
void light_effect_view::effect_ripple_mode_set(int code)
{
    relay_stop_mode("effect_ripple_mode_set()", effect_ripple, code);
}
void light_effect_view::effect_rain_mode_set(int code) { relay("effect_rain_mode_set()", effect_rain, code); }

// ---- covers ---------------------------------------------------------------------

void light_effect_view::set_color_window(bool on)
{
    qCDebug(lcLighting) << "set_color_window()" << on;
    // True means covered, so it switches the colour editor off, the reverse of what the method's
    // name suggests.
    colour_cover->setVisible(on);
    // Kept as the exact opposite of the cover, so that the two never disagree about whether
    // colours can be picked.
    palette_enabled = !on;
}

void light_effect_view::set_stops_cover_visible(bool visible)
{
    // Covering has to go through show_stops_cover, which also raises the cover and ends the stop
    // selection. Uncovering needs neither and selects no stop.
    if (visible)
        show_stops_cover();
    else
        stops_cover->hide();
}

// ---- LED RESET and restoring from the lighting record ----------------------------

void light_effect_view::set_led_reset()
{
    qCDebug(lcLighting) << "set_led_reset()";
    // With another effect listed, this runs effect_control_function, which brings up the Static
    // panel and emits 0. With Static already listed, nothing is emitted, and only the settings
    // below change.
    effect_combo->setCurrentIndex(effect_static);
    // Each panel gets mode 0 and full level on the sliders it has: Static has no speed to set
    // here, Pulse and Reactive have no brightness, and Spectrum Cycling has no mode.
    static_view->static_change_function(0);
    static_view->set_brightness_slider(full_level);
    pulse_view->plus_change_function(0);
    pulse_view->set_speed_slider(full_level);
    // The lighting page's reset direction of Wave is 0.
    wave_view->wave_change_function(wave_button_for_direction(0));
    wave_view->set_speed_slider(full_level);
    wave_view->set_brightness_slider(full_level);
    gyrate_view->gyrate_change_function(0);
    gyrate_view->set_speed_slider(full_level);
    gyrate_view->set_brightness_slider(full_level);
    spectrum_view->set_speed_slider(full_level);
    spectrum_view->set_brightness_slider(full_level);
    reactive_view->reactive_change_function(0);
    reactive_view->set_speed_slider(full_level);
    ripple_view->ripple_change_function(0);
    ripple_view->set_speed_slider(full_level);
    ripple_view->set_brightness_slider(full_level);
    rain_view->rain_change_function(0);
    rain_view->set_speed_slider(full_level);
    rain_view->set_brightness_slider(full_level);
    marquee_view->marquee_change_function(0);
    // Snake Marquee keeps its direction apart from its mode, so both have to be put back.
    marquee_view->marquee_change_direction_function(0);
    marquee_view->set_speed_slider(full_level);
    marquee_view->set_brightness_slider(full_level);
    arrow_view->arrow_change_function(0);
    arrow_view->set_speed_slider(full_level);
    arrow_view->set_brightness_slider(full_level);
    music_view->music_change_function(0);
    music_view->music_color_def();
    // Agrees with the lighting page, whose pattern_index also starts at 0.
    pattern_combo->setCurrentIndex(0);
    update();
}

void light_effect_view::restore_static_view(int zone, int bir)
{
    // The restore methods set one panel's controls from stored values and leave the effect list
    // alone, so a panel can be restored while another effect is on screen.
    static_view->static_change_function(zone);
    static_view->set_brightness_slider(bir);
}

void light_effect_view::restore_pulse_view(int zone, int speed)
{
    pulse_view->plus_change_function(zone);
    pulse_view->set_speed_slider(speed);
}

void light_effect_view::restore_wave_view(int direction, int bir, int speed)
{
    // The record holds the effect's direction, not the button's number, hence the conversion.
    // Direction 3 with brightness 2 and speed 4 lights button 1 and sets the sliders to 4 and 2.
    wave_view->wave_change_function(wave_button_for_direction(direction));
    wave_view->set_speed_slider(speed);
    wave_view->set_brightness_slider(bir);
}

void light_effect_view::restore_gyrate_view(int direction, int bir, int speed)
{
    // Unlike Wave, the direction is passed on as it is, with no conversion to a button number.
    gyrate_view->gyrate_change_function(direction);
    gyrate_view->set_speed_slider(speed);
    gyrate_view->set_brightness_slider(bir);
}

// Speed comes first here, while the other methods that take both values have brightness before
// speed. All are plain ints, so the compiler will not notice a swapped pair.
void light_effect_view::restore_spectrum_view(int speed, int bir)
{
    spectrum_view->set_speed_slider(speed);
    spectrum_view->set_brightness_slider(bir);
}

void light_effect_view::restore_reactive_view(int zone, int speed)
{
    // Reactive has no brightness to restore; its second argument is the speed.
    reactive_view->reactive_change_function(zone);
    reactive_view->set_speed_slider(speed);
}

void light_effect_view::restore_arrow_view(int zone, int bir, int speed)
{
    arrow_view->arrow_change_function(zone);
    arrow_view->set_speed_slider(speed);
    arrow_view->set_brightness_slider(bir);
}

void light_effect_view::restore_ripple_view(int zone, int bir, int speed)
{
    ripple_view->ripple_change_function(zone);
    ripple_view->set_speed_slider(speed);
    ripple_view->set_brightness_slider(bir);
}

void light_effect_view::restore_rain_view(int zone, int bir, int speed)
{
    rain_view->rain_change_function(zone);
    rain_view->set_speed_slider(speed);
    rain_view->set_brightness_slider(bir);
}

void light_effect_view::restore_marquee_view(int zone, int direction, int bir, int speed)
{
    // The mode and the direction are separate settings of this panel and need a call each.
    marquee_view->marquee_change_function(zone);
    marquee_view->marquee_change_direction_function(direction);
    marquee_view->set_speed_slider(speed);
    marquee_view->set_brightness_slider(bir);
}

void light_effect_view::restore_music_view(int mode)
{
    music_view->music_change_function(mode);
}

void light_effect_view::restore_fan_link(int effect, bool linked)
{
    // The effect number is used as an index below, so one outside the panel list is dropped before
    // it can read past the end.
    if (effect < 0 || effect >= int(sub_pages.size()))
        return;
    // A panel that is not an effect_panel gives a null pointer here and is passed over.
    if (auto* panel = qobject_cast<effect_panel*>(sub_pages[effect]))
        panel->show_fan_link(linked);
}

// ---- language -------------------------------------------------------------------

void light_effect_view::change_language()
{
    effect_label->setText(tr("EFFECT"));
    effect_label->setStyleSheet(label_style);
    // Must come before show_button_captions, which would otherwise give the buttons the style text
    // with the previous font.
    style_effect_buttons(ui_font_family);
    show_button_captions();
    // The refill does not keep the selection. Emptying the list reports -1 and the first insert
    // reports 0, so the page ends on Static after emitting effect_control_count for both. A caller
    // that wants to keep the effect has to note it beforehand and select it again.
    fill_effect_combo();
    stops_control_label->setText(tr("STOPS CONTROL"));
    stops_control_label->setStyleSheet(label_style);
    color_code_label->setText(tr("COLOR CODE :"));
    color_code_label->setStyleSheet(label_style);
    pattern_label->setText(tr("PATTERN"));
    // The casts give the braced list one common element type, which pointers to twelve different
    // classes lack. Hidden panels are included, since nothing retranslates them when they are
    // shown later.
    for (auto* panel : {static_cast<effect_panel*>(static_view), static_cast<effect_panel*>(pulse_view),
                        static_cast<effect_panel*>(wave_view), static_cast<effect_panel*>(gyrate_view),
                        static_cast<effect_panel*>(spectrum_view), static_cast<effect_panel*>(arrow_view),
                        static_cast<effect_panel*>(reactive_view), static_cast<effect_panel*>(ripple_view),
                        static_cast<effect_panel*>(rain_view), static_cast<effect_panel*>(marquee_view),
                        static_cast<effect_panel*>(cpu_view), static_cast<effect_panel*>(music_view)})
        panel->retranslate_view();
}
