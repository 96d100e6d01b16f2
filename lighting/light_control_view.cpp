/*
 * Drives the lighting page: it turns setting codes, colours and key presses into one playing
 * effect and relays that effect's packets to the keyboard and its colours to the fans and the
 * picture. Both ways of applying an effect stop whatever runs, send a flush, name one engine in
 * streaming_ and start it with the stored settings; packets of other engines are then dropped.
 * Setting codes go into settings_, which the next apply reads. A page effect's apply ends by
 * storing the lighting record. If that write fails the stored record is shown again, and
 * restoring_ keeps this from writing anew.
 */
#include "lighting/light_control_view.h"

#include "app/globals.h"
#include "fanlink/VyroPlusRGB_Lib.h"
#include "layouts/keyboard_view.h"
#include "lighting/effects/light_arrow_cmd.h"
#include "lighting/effects/light_cpu_cmd.h"
#include "lighting/effects/light_gyrate_cmd.h"
#include "lighting/effects/light_hello_zq_cmd.h"
#include "lighting/effects/light_marquee_cmd.h"
#include "lighting/effects/light_music_cmd.h"
#include "lighting/effects/light_pulse_cmd.h"
#include "lighting/effects/light_rain_cmd.h"
#include "lighting/effects/light_reactive_cmd.h"
#include "lighting/effects/light_ripple_cmd.h"
#include "lighting/effects/light_spectrum_cmd.h"
#include "lighting/effects/light_static_cmd.h"
#include "lighting/effects/light_wave_cmd.h"
#include "lighting/lighting_log.h"
#include "platform/joined_notice.h"
#include "storage/breadcrumbs.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <utility>

// Fills positions 0, 2, 4, 6, 8 and 10 and leaves the odd ones at their defaults. The first index
// of stops is the channel, the second the position: position 2, yellow, gets 255 in channels 0 and
// 1 and 0 in channel 2.
colour_stop_arrays light_control_view::default_stops()
{
    // A rainbow, so the gradient effects have colours before the settings
    // page loads the profile's first pattern.
    colour_stop_arrays s;
    const std::array<std::pair<int, rgb_color>, 6> stops = {{
        {0, {255, 0, 0}}, {2, {255, 255, 0}}, {4, {0, 255, 0}},
        {6, {0, 255, 255}}, {8, {0, 0, 255}}, {10, {255, 0, 255}},
    }};
    for (const auto& [stop, c] : stops) {
        s.stops[0][stop] = c.r;
        s.stops[1][stop] = c.g;
        s.stops[2][stop] = c.b;
        s.present[stop] = true;
    }
    return s;
}

// The order of the steps matters. The views exist before their signals are connected, and the
// engines and timers exist before light_effect_fist_load, because a signal emitted during that
// load lands in slots that dereference them.
light_control_view::light_control_view(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 960, 620);
    // The main window's background shows through: the page paints none.
    setAutoFillBackground(false);
    unsaved_notice_ = new joined_notice(this);

    init_keyboard_view();
    breadcrumb::class_step(breadcrumb::class_init_keyboard_view);
    init_effect_view();
    breadcrumb::class_step(breadcrumb::class_init_effect_view);
    connect_effect_mode();
    breadcrumb::class_step(breadcrumb::class_connect_effect_mode);
    init_light_cmd();
    breadcrumb::class_step(breadcrumb::class_init_light_cmd);
    effect_view->light_effect_fist_load();
    breadcrumb::class_step(breadcrumb::class_light_effect_first_load);
    read_customized_color();
    breadcrumb::class_step(breadcrumb::class_read_customized_color);
    keyboard->change_all_color(255, 0, 0, 255);
}

void light_control_view::init_keyboard_view()
{
    keyboard = new keyboard_view(this);
    keyboard->setGeometry(120, 0, 800, 290);
}

void light_control_view::init_effect_view()
{
    effect_view = new light_effect_view(this);
    // Between the keyboard picture and the main window's footer line, which
    // runs 600 pixels below the page's top edge.
    effect_view->setGeometry(0, 276, 940, 324);
}

// The effect view reports codes, editor colour, selected effect, gradient stops and presence flags
// through separate signals, so one action of the user can arrive as several slot calls, each
// updating its own part of the state.
void light_control_view::connect_effect_mode()
{
    qCDebug(lcLighting) << "connect_effect_mode()";
    connect(keyboard, &keyboard_view::keyboard_signals, this, &light_control_view::connect_keyboard_view_set_function);
    connect(keyboard, &keyboard_view::keyboard_customized_left, this,
            &light_control_view::keyboard_customized_left_function);
    connect(keyboard, &keyboard_view::keyboard_customized_right, this,
            &light_control_view::keyboard_customized_right_function);
    connect(effect_view, &light_effect_view::effect_mode_set, this,
            &light_control_view::connect_effect_mode_set_function);
    connect(effect_view, &light_effect_view::effect_color_code, this,
            &light_control_view::connect_set_coloe_code_function);
    connect(effect_view, &light_effect_view::effect_control_count, this,
            &light_control_view::connect_set_effect_control_function);
    connect(effect_view, &light_effect_view::effect_apply_signals, this, &light_control_view::connect_apply_function);
    connect(effect_view, &light_effect_view::effect_led_reset_emit, this, &light_control_view::connect_reset_function);
    connect(effect_view, &light_effect_view::effect_color_select_btn_rgb_array, this,
            &light_control_view::connect_color_select_btn_rgb_array_function);
    connect(effect_view, &light_effect_view::effect_r_base_layer_combo_count, this,
            &light_control_view::connect_effect_r_base_layer_combo_count_functio);
    connect(effect_view, &light_effect_view::effect_color_select_btn_ishere, this,
            &light_control_view::connect_color_select_btn_ishere_function);
}

// Every engine is created here and wired through connect_engine; its fan
// output passes only while it streams. Its apply is in apply_effect's table
// and its stop in all_timer_stop.
void light_control_view::init_light_cmd()
{
    // The fan signals pass through lambdas so that streams() is asked when a signal is delivered;
    // an engine can still emit after another effect has taken over.
    music_cmd = new light_music_cmd(this);
    connect_engine(music_cmd);
    connect(music_cmd, &light_music_cmd::cmd_change_vyro_music_color, this, [this](int mode, int level) {
        if (streams(music_cmd))
            connect_cmd_sand_cmd_vyro_music_function(mode, level);
    });

    pulse_cmd = new light_pulse_cmd(this);
    connect_engine(pulse_cmd);
    connect(pulse_cmd, &light_pulse_cmd::cmd_change_vyro_all_color, this, [this](int r, int g, int b) {
        if (streams(pulse_cmd))
            connect_cmd_sand_cmd_vyro_full_function(r, g, b);
    });

    cpu_cmd = new light_cpu_cmd(this);
    connect_engine(cpu_cmd);
    connect(cpu_cmd, &light_cpu_cmd::cmd_change_vyro_full_color, this, [this](int r, int g, int b) {
        if (streams(cpu_cmd))
            connect_cmd_sand_cmd_vyro_full_function(r, g, b);
    });

    wave_cmd = new light_wave_cmd(this);
    gyrate_cmd = new light_gyrate_cmd(this);
    // The casts give the braced list one element type, without which the loop would not compile.
    // The lambdas capture the engine pointer by value, since the loop variable is gone when they
    // run.
    for (light_gradient_effect_cmd* engine : {static_cast<light_gradient_effect_cmd*>(wave_cmd),
                                              static_cast<light_gradient_effect_cmd*>(gyrate_cmd)}) {
        connect_engine(engine);
        connect(engine, &light_gradient_effect_cmd::cmd_vyro_compute_color_sand_cmd, this,
                [this, engine](const fan_ring_colors& ring) {
                    if (streams(engine))
                        connect_cmd_vyro_compute_color_sand_cmd_function(ring);
                });
        connect(engine, &light_gradient_effect_cmd::cmd_vyro_compute_next_cmd, this, [this, engine] {
            if (streams(engine))
                connect_cmd_vyro_compute_next_cmd_function();
        });
    }

    spectrum_cmd = new light_spectrum_cmd(this);
    connect_engine(spectrum_cmd);
    connect(spectrum_cmd, &light_spectrum_cmd::cmd_change_vyro_full_color, this, [this](int r, int g, int b) {
        if (streams(spectrum_cmd))
            connect_cmd_sand_cmd_vyro_full_function(r, g, b);
    });

    arrow_cmd = new light_arrow_cmd(this);
    connect_engine(arrow_cmd);
    ripple_cmd = new light_ripple_cmd(this);
    connect_engine(ripple_cmd);
    reactive_cmd = new light_reactive_cmd(this);
    connect_engine(reactive_cmd);
    rain_cmd = new light_rain_cmd(this);
    connect_engine(rain_cmd);
    marquee_cmd = new light_marquee_cmd(this);
    connect_engine(marquee_cmd);
    static_cmd = new light_static_cmd(this);
    connect_engine(static_cmd);
    // The demonstration does not show on the picture.
    hello_cmd = new light_hello_zq_cmd(this);
    connect_engine(hello_cmd, false);

    // The fan wrapper probes the fan controllers and the power supply once.
    fan_lib = new VyroPlusRGB_Lib(this);
    connect(fan_lib, &VyroPlusRGB_Lib::vyro_is_finish, this, &light_control_view::connect_vyro_is_finish);

    pulse_timer = new QTimer(this);
    pulse_timer->setObjectName(QStringLiteral("pulse_timer"));
    connect(pulse_timer, &QTimer::timeout, this, &light_control_view::timer_mode_plus_signle_function);
    music_timer = new QTimer(this);
    music_timer->setObjectName(QStringLiteral("music_timer"));
    connect(music_timer, &QTimer::timeout, this, &light_control_view::timer_mode_music_mode_1_function);
}

// Picture and packet signals are filtered differently: picture colours depend on
// keyview_mirror_flag, tested in their slots, while packets and the finish pass only for the
// streaming engine. With mirrored false the picture signals stay unconnected and the packets still
// flow.
void light_control_view::connect_engine(light_effect_cmd* engine, bool mirrored)
{
    if (mirrored) {
        connect(engine, &light_effect_cmd::cmd_change_signle_color, this,
                &light_control_view::connect_keyview_change_signle_color_function);
        connect(engine, &light_effect_cmd::cmd_change_all_color, this,
                &light_control_view::connect_keyview_change_all_color_function);
    }
    // A late packet of a stopped engine would otherwise mix into the frame that the new effect is
    // collecting in sent_frame_.
    connect(engine, &light_effect_cmd::cmd_sand_cmd, this, [this, engine](const QByteArray& packet) {
        if (streams(engine))
            connect_cmd_sand_cmd_function(packet);
        else
            qCDebug(lcLighting) << "packet of a stopped effect dropped:" << engine->metaObject()->className();
    });
    // An unfiltered finish from another engine would flush the current effect's frame half way,
    // and sent_frame_ would keep the fragment as a whole frame.
    connect(engine, &light_effect_cmd::cmd_sand_finish_cmd, this, [this, engine] {
        if (streams(engine))
            connect_cmd_sand_cmd_finish_function();
    });
}

// ---- packets ---------------------------------------------------------------

void light_control_view::send_packet(const lighting_packet& packet)
{
    // sent_frame_ collects packets up to a flush and then keeps them as the frame to resend. New
    // lighting output has to come this way; a packet sent through emit_packet alone would be
    // absent from a resend.
    sent_frame_.note(packet);
    emit_packet(packet);
}

void light_control_view::emit_packet(const lighting_packet& packet)
{
    // The keyboard link writes the command before the emit returns, so a
    // local copy outlives every use of the pointer.
    lighting_packet copy = packet;
    emit effect_control_cmd(copy.data());
}

// Not noted again: a frame a streaming effect is sending meanwhile stays
// the one that comes whole next.
void light_control_view::resend_lighting()
{
    qCDebug(lcLighting) << "resend_lighting()" << sent_frame_.packets().size();
    // A copy, because packets() returns a reference and a slot reached by the emit could note or
    // forget packets, changing the vector during the loop. The frame is empty after all_timer_stop
    // until a new one is complete, and then nothing is sent.
    const std::vector<lighting_packet> frame = sent_frame_.packets();
    for (const lighting_packet& packet : frame)
        emit_packet(packet);
}

void light_control_view::connect_cmd_sand_cmd_function(const QByteArray& packet)
{
    // The array starts zeroed and at most its own size is copied, so a shorter QByteArray leaves
    // zeros at the end and a longer one is cut off.
    lighting_packet p{};
    std::copy_n(packet.constData(), std::min<int>(packet.size(), int(p.size())), p.begin());
    qCDebug(lcLighting) << "connect_cmd_sand_cmd_function()" << p[0] << p[4] << p[5] << p[6];
    send_packet(p);
}

void light_control_view::connect_cmd_sand_cmd_finish_function()
{
    set_led_flush();
}

// Right after all_timer_stop there are no packets before the flush, so it is sent but not kept as
// a frame. After other packets it closes the frame that resend_lighting repeats.
void light_control_view::set_led_flush()
{
    qCDebug(lcLighting) << "set_led_flush()";
    send_packet(lighting_packets::flush());
}

// The colour packet and its flush form a whole frame that can be resent. Brightness is the
// caller's business: the values go out as given.
void light_control_view::set_led_full(int r, int g, int b)
{
    qCDebug(lcLighting) << "set_led_full()" << r << g << b;
    send_packet(lighting_packets::full_color(r, g, b));
    set_led_flush();
}

// While settings are edited keyview_mirror_flag can be false; the colours of an effect still
// playing are then ignored here and do not paint over the preview.
void light_control_view::connect_keyview_change_signle_color_function(int key, int r, int g, int b)
{
    if (keyview_mirror_flag)
        keyboard->change_signle_color(key, r, g, b);
}

void light_control_view::connect_keyview_change_all_color_function(int r, int g, int b, int a)
{
    if (keyview_mirror_flag)
        keyboard->change_all_color(r, g, b, a);
}

// Has to run before an apply: an apply raises only the flags and timers of its own effect and
// relies on those of the others being down already.
void light_control_view::all_timer_stop()
{
    qCDebug(lcLighting) << "all_timer_stop()";
    // Cleared before the engines are told to stop, so a packet emitted while they wind down fails
    // the streams() test.
    streaming_ = nullptr;
    // Otherwise a resend before the new effect's first whole frame would bring the stopped effect
    // back.
    sent_frame_.forget();
    // Pulse and music get no stop call of their own below, because the page drives them from the
    // ticks of these two timers.
    pulse_timer->stop();
    music_timer->stop();
    wave_cmd->mode_wave_stop();
    gyrate_cmd->mode_gyrate_stop();
    rain_cmd->mode_rain_stop();
    spectrum_cmd->mode_spectrum_stop();
    marquee_cmd->mode_marquee_stop();
    marquee_cmd->mode_marquee_vyro_stop();
    cpu_cmd->mode_cpu_function_stop();
    // With the three key flags down, start_function_by_key and start_function_by_soket_key do
    // nothing until a key-driven effect is applied with a brightness above 0.
    arrow_key_flag = false;
    arrow_cmd->mode_arrow_stop();
    ripple_key_flag = false;
    ripple_cmd->mode_ripple_stop();
    reactive_key_flag = false;
    reactive_cmd->mode_reactive_stop();
    hello_cmd->mode_hello_zq_stop();
}

void light_control_view::change_language_light_ctrl()
{
    qCDebug(lcLighting) << "change_language_light_ctrl()";
    effect_view->change_language();
}

// ---- applying ----------------------------------------------------------------

void light_control_view::black()
{
    set_led_full(0, 0, 0);
    keyboard->change_all_color(0, 0, 0, 255);
}

void light_control_view::picture_all(rgb_color c)
{
    keyboard->change_all_color(c.r, c.g, c.b, 255);
}

// Applies the effect selected on the page. The old effect is stopped before the flush, and the
// mirror flag is set before apply_effect, so that picture colours emitted while an engine starts
// already get through.
void light_control_view::connect_apply_function()
{
    qCDebug(lcLighting) << "connect_apply_function()" << current_effect;
    all_timer_stop();
    set_led_flush();
    keyview_mirror_flag = true;
    keyboard->set_multi_select_mode(false);
    apply_effect(current_effect);
}

// Applies an effect by number without touching current_effect, the mirror flag or multi-select; a
// caller that needs those changed, such as read_light_apply, does it first. The demonstration
// branches off here because apply_effect's table has no entry for it.
void light_control_view::socke_change_mode(int effect)
{
    all_timer_stop();
    qCDebug(lcLighting) << "socke_change_mode_all_timer_stop OKOKOKOKOK";
    set_led_flush();
    qCDebug(lcLighting) << "socke_change_mode_set_led_flush OKOKOKOKOK";
    if (effect == effect_hello_zq)
        apply_effect_hello_zq();
    else
        apply_effect(effect);
}

void light_control_view::apply_effect(int effect)
{
    using apply_fn = void (light_control_view::*)();
    // The position in this table is the effect number, as in the table of light_control_set_flag,
    // so a new effect needs the same place in both. Entries missing at the end would be null
    // member pointers, and the call below would go through them.
    static const std::array<apply_fn, effect_count> applies = {
        &light_control_view::apply_effect_static, &light_control_view::apply_pulse_function,
        &light_control_view::apply_wave_function, &light_control_view::apply_gyrate_function,
        &light_control_view::apply_spectrum_function, &light_control_view::apply_reactive_function,
        &light_control_view::apply_arrow_function, &light_control_view::apply_ripple_function,
        &light_control_view::apply_rain_function, &light_control_view::apply_marquee_function,
        &light_control_view::apply_music_function, &light_control_view::apply_cpu_function,
    };
    if (effect < 0 || effect >= effect_count) {
        qCDebug(lcLighting) << "apply_effect() no effect" << effect;
        return;
    }
    (this->*applies[size_t(effect)])();
}

// A record that cannot be written is undone: the page and the keyboard go
// back to what the file holds, so they agree with the next start. Showing
// the stored record again writes nothing.
void light_control_view::write_light_record(int effect)
{
    // During a restore the file already holds what is being shown. This test also ends a
    // recursion: the failure path below calls read_light_apply, whose apply comes back here with
    // restoring_ set.
    if (restoring_)
        return;
    // The applies call this as their last step. After a failure the stored effect is already
    // playing when this returns, so a step placed behind the call would act on the wrong effect.
    if (readini::write_profile_light_cmd(current_profile_name,
                                         make_light_record(settings_, effect, current_color(), pattern_index)
                                             .to_profile_map()))
        return;
    qCDebug(lcLighting) << "lighting record not written, put back:" << current_profile_name;
    read_light_apply();
    tell_unsaved(lighting_file::record);
}

void light_control_view::tell_unsaved(lighting_file file)
{
    const bool record = file == lighting_file::record;
    // With no folder linked there is no file that refused the write, and
    // nothing saved before for the page to show.
    if (current_profile_name.isEmpty()) {
        unsaved_notice_->tell(record ? tr("Not saved: the lighting.") : tr("Not saved: the custom colours."), {},
                              no_linked_folder_reason());
        return;
    }
    const QString sentence = record ? tr("Not saved: the lighting of %1 (lightfile/light_apply.ini).")
                                    : tr("Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).");
    unsaved_notice_->tell(sentence, { current_profile_name },
                          tr("Writing failed (write-protected, or the disk is full). The page and the keyboard "
                             "show what was saved before."));
}

// Builds a record from the arguments alone, without reading settings_. All parameters but the last
// are plain ints, so swapped arguments still compile; speed comes before bir here, while several
// restore calls of the effect view take bir first.
readini_map light_control_view::makeMapToProfile(int effect, int mode, int mode2, int r, int g, int b, int speed,
                                                 int bir, int pattern, bool sync)
{
    qCDebug(lcLighting) << "makeMapToProfile()";
    light_record rec;
    rec.effect = effect;
    rec.mode = mode;
    rec.mode2 = mode2;
    rec.color = {r, g, b};
    rec.speed = speed;
    rec.bir = bir;
    rec.pattern = pattern;
    rec.sync = sync;
    return rec.to_profile_map();
}

// Mode 0 sends one colour, scaled here to the brightness, from the page itself. Mode 1 lets
// static_cmd send the custom colours, and its packets pass only because streaming_ is set first.
void light_control_view::apply_effect_static()
{
    streaming_ = static_cmd;
    const rgb_color c = current_color();
    if (settings_.static_mode == 0) {
        const int bir = settings_.static_bir;
        const rgb_color shown{scale_to_brightness(c.r, bir), scale_to_brightness(c.g, bir),
                              scale_to_brightness(c.b, bir)};
        set_led_full(shown.r, shown.g, shown.b);
        picture_all(shown);
        // The unscaled colour is kept, so a later apply at another brightness starts from the
        // original and does not darken it twice.
        settings_.static_color = c;
    }
    // The fans take the editor's single colour in both modes, unscaled, with the brightness as an
    // argument of its own.
    if (settings_.static_link) {
        fan_lib->notify_fan_app();
        fan_lib->full_sendCommandCustomSingle(c.r, c.g, c.b, settings_.static_bir);
    }
    if (settings_.static_mode == 1) {
        static_cmd->mode_static_set(custom_colours_for_apply(), settings_.static_bir);
        static_cmd->mode_static();
    }
    write_light_record(effect_static);
}

// The engine gets the editor's colour already scaled to the brightness. Mode 2 clears the keyboard
// and hands over the custom table as well; mode 0 remembers the unscaled colour for the editor. At
// brightness 0 the timer stays off and black() sends the dark frame.
void light_control_view::apply_pulse_function()
{
    streaming_ = pulse_cmd;
    const rgb_color c = current_color();
    const int bir = settings_.pulse_bir;
    pulse_cmd->mode_plus_set(scale_to_brightness(c.r, bir), scale_to_brightness(c.g, bir),
                             scale_to_brightness(c.b, bir), settings_.pulse_link, settings_.pulse_mode);
    if (settings_.pulse_mode == 2) {
        set_led_full(0, 0, 0);
        pulse_cmd->set_plus_customized_color(custom_colours_for_apply());
    } else if (settings_.pulse_mode == 0) {
        settings_.pulse_color = c;
    }
    if (bir != 0) {
        // A changed pulse_speed reaches the timer only here, so it needs an apply. Each tick runs
        // one mode_plus.
        pulse_timer->start(light_pulse_cmd::frame_interval(settings_.pulse_speed));
    } else {
        black();
        pulse_timer->stop();
    }
    notify_fans_if(settings_.pulse_link);
    write_light_record(effect_pulse);
}

void light_control_view::timer_mode_plus_signle_function()
{
    qCDebug(lcLighting) << "mode_plus_signle()";
    pulse_cmd->mode_plus();
}

// The settings go in before mode_wave, so the first frame already uses them. At brightness 0 the
// engine is not started and black() sends one dark frame instead. The record is stored in both
// cases, so the profile comes back dark too.
void light_control_view::apply_wave_function()
{
    streaming_ = wave_cmd;
    wave_cmd->mode_wave_set(stops_, settings_.wave_direction, settings_.wave_link, settings_.wave_speed,
                            settings_.wave_bir);
    if (settings_.wave_bir != 0) {
        wave_cmd->mode_wave();
    } else {
        black();
        wave_cmd->mode_wave_stop();
    }
    notify_fans_if(settings_.wave_link);
    write_light_record(effect_wave);
}

void light_control_view::apply_gyrate_function()
{
    streaming_ = gyrate_cmd;
    gyrate_cmd->mode_gyrate_set(stops_, settings_.gyrate_direction, settings_.gyrate_link,
                                settings_.gyrate_speed, settings_.gyrate_bir);
    if (settings_.gyrate_bir != 0) {
        gyrate_cmd->mode_gyrate();
    } else {
        black();
        gyrate_cmd->mode_gyrate_stop();
    }
    notify_fans_if(settings_.gyrate_link);
    write_light_record(effect_gyrate);
}

void light_control_view::apply_spectrum_function()
{
    streaming_ = spectrum_cmd;
    spectrum_cmd->mode_spectrum_set(settings_.spectrum_link, settings_.spectrum_speed, settings_.spectrum_bir);
    if (settings_.spectrum_bir != 0) {
        spectrum_cmd->mode_spectrum();
    } else {
        set_led_flush();
        black();
        spectrum_cmd->mode_spectrum_stop();
    }
    notify_fans_if(settings_.spectrum_link);
    write_light_record(effect_spectrum);
}

// The key-driven effects start no frames here: the keyboard stays dark until
// a key press reaches them, and only while their brightness is above 0.
void light_control_view::apply_reactive_function()
{
    // The editor's colour is passed in each mode. Mode 0 also remembers it, mode 1 adds the custom
    // table, and other modes do neither.
    streaming_ = reactive_cmd;
    const rgb_color c = current_color();
    reactive_cmd->set_reactive_mode(settings_.reactive_mode, c.r, c.g, c.b, settings_.reactive_speed,
                                    settings_.reactive_bir, settings_.reactive_link);
    if (settings_.reactive_mode == 1) {
        reactive_cmd->set_reactive_customized_color(custom_colours_for_apply());
    } else if (settings_.reactive_mode == 0) {
        settings_.reactive_color = c;
    }
    black();
    // Raised after black(), when the engine has its settings: from here on key presses reach it.
    // At brightness 0 the flag stays false and keys are ignored.
    reactive_key_flag = settings_.reactive_bir != 0;
    write_light_record(effect_reactive);
}

void light_control_view::apply_arrow_function()
{
    streaming_ = arrow_cmd;
    arrow_cmd->set_arrow_mode(settings_.arrow_mode, settings_.arrow_speed, settings_.arrow_bir);
    // Mode 0 hands over one colour, any other mode the gradient stops, so stops edited during mode
    // 0 wait for an apply in a gradient mode.
    if (settings_.arrow_mode == 0)
        arrow_cmd->set_arrow_color(current_color_r, current_color_g, current_color_b);
    else
        arrow_cmd->set_arrow_color_array(stops_);
    black();
    arrow_key_flag = settings_.arrow_bir != 0;
    write_light_record(effect_arrow);
}

void light_control_view::apply_ripple_function()
{
    streaming_ = ripple_cmd;
    ripple_cmd->set_ripple_mode(settings_.ripple_mode, settings_.ripple_speed, settings_.ripple_bir);
    if (settings_.ripple_mode == 0)
        ripple_cmd->set_ripple_color(current_color_r, current_color_g, current_color_b);
    else
        ripple_cmd->set_ripple_color_array(stops_);
    black();
    ripple_key_flag = settings_.ripple_bir != 0;
    write_light_record(effect_ripple);
}

void light_control_view::apply_rain_function()
{
    streaming_ = rain_cmd;
    const rgb_color c = current_color();
    rain_cmd->set_rain_mode(settings_.rain_mode, c.r, c.g, c.b, settings_.rain_speed, settings_.rain_bir,
                            settings_.rain_link);
    // Dark first, then the start; in the other order the black frame could cover the first frame
    // of the effect.
    black();
    if (settings_.rain_bir != 0)
        rain_cmd->mode_rain();
    else
        rain_cmd->mode_rain_stop();
    write_light_record(effect_rain);
}

void light_control_view::apply_marquee_function()
{
    streaming_ = marquee_cmd;
    const rgb_color c = current_color();
    marquee_cmd->set_marquee_mode(settings_.marquee_mode, settings_.marquee_direction, settings_.marquee_link,
                                  settings_.marquee_speed, settings_.marquee_bir, c.r, c.g, c.b);
    if (settings_.marquee_bir != 0) {
        black();
        marquee_cmd->mode_marquee();
    } else {
        marquee_cmd->mode_marquee_stop();
        marquee_cmd->mode_marquee_vyro_stop();
        black();
    }
    write_light_record(effect_marquee);
}

void light_control_view::apply_music_function()
{
    // Link flag and row colours are set before the timer starts, so the first tick finds them in
    // place. The interval is fixed at 50 ms, about 20 ticks a second, whereas Pulse derives its
    // interval from the speed.
    streaming_ = music_cmd;
    black();
    fan_lib->cmd_set_music_color();
    music_cmd->set_vyro_link_flag(settings_.music_link);
    music_cmd->set_music_color(settings_.music_row_colors);
    music_cmd->set_led_all_clean();
    notify_fans_if(settings_.music_link);
    music_timer->start(50);
    write_light_record(effect_music);
}

void light_control_view::timer_mode_music_mode_1_function()
{
    // The mode is read on each tick, so one chosen while the effect plays takes over at the next
    // tick without an apply. A value outside 0 to 2 calls nothing.
    switch (settings_.music_mode) {
    case 0: music_cmd->mode_music_1(); break;
    case 1: music_cmd->mode_music_2(); break;
    case 2: music_cmd->mode_music_3(); break;
    default: break;
    }
}

void light_control_view::apply_cpu_function()
{
    qCDebug(lcLighting) << "apply_cpu_function()";
    // Set before mode_cpu_function, as in the other applies, or the engine's packets would be
    // dropped. The page has no timer for this effect; it starts the engine once, and
    // all_timer_stop ends it.
    streaming_ = cpu_cmd;
    black();
    cpu_cmd->set_vyro_link_flag(settings_.cpu_link);
    cpu_cmd->set_temperature_color_table(settings_.temperature_color_table);
    cpu_cmd->mode_cpu_function();
    notify_fans_if(settings_.cpu_link);
    write_light_record(effect_cpu);
}

// The demonstration, only through the companion's mode 9487: the picture
// is left alone and no record is written.
void light_control_view::apply_effect_hello_zq()
{
    streaming_ = hello_cmd;
    set_led_full(0, 0, 0);
    hello_cmd->set_hello_zq(stops_);
    hello_cmd->mode_hello_zq();
}

void light_control_view::notify_fans_if(bool link)
{
    if (link)
        fan_lib->notify_fan_app();
}

// ---- fan mirroring -------------------------------------------------------------

void light_control_view::connect_cmd_vyro_compute_color_sand_cmd_function(const fan_ring_colors& ring)
{
    qCDebug(lcLighting) << "connect_cmd_vyro_compute_color_sand_cmd_function() " << ring.r[0] << ring.g[0];
    fan_lib->cmd_set_color(ring.r, ring.g, ring.b, ring.brightness);
}

void light_control_view::connect_cmd_vyro_compute_next_cmd_function()
{
    qCDebug(lcLighting) << "connect_cmd_vyro_compute_next_cmd_function() ";
    fan_lib->cmd_next_step(1);
}

// The last argument is the place where apply_effect_static passes the brightness. Here it is a
// fixed 4; Spectrum's colour, for one, arrives with its brightness already worked in.
void light_control_view::connect_cmd_sand_cmd_vyro_full_function(int r, int g, int b)
{
    qCDebug(lcLighting) << "connect_cmd_sand_cmd_vyro_full_function()" << r << g << b;
    fan_lib->full_sendCommandCustomSingle(r, g, b, 4);
}

void light_control_view::connect_cmd_sand_cmd_vyro_music_function(int mode, int level)
{
    fan_lib->cmd_music_sendCommandCustomMusic(mode, level);
}

// A finished pass of the fans paces Wave; Spiral Rainbow keeps its own pace.
void light_control_view::connect_vyro_is_finish()
{
    qCDebug(lcLighting) << "connect_vyro_is_finish() ";
    if (current_effect == effect_wave)
        wave_cmd->mode_wave_change_link();
    else if (current_effect == effect_gyrate)
        gyrate_cmd->mode_gyrate_change_link();
}

// Returns the page to Static. No engine is involved: streaming_ stays null after all_timer_stop
// and the page sends the full colour itself.
void light_control_view::connect_reset_function()
{
    qCDebug(lcLighting) << "connect_reset_function()";
    all_timer_stop();
    effect_view->set_led_reset();
    // The defaults first, so the colour editor, the picture, the keyboard and
    // the stored Static record all take Static's reset colour: the record must
    // not bring back the colour shown before the reset at the next restore.
    def_light_flag_data_set();
    const rgb_color reset = settings_.static_color;
    effect_view->change_color_init(reset.r, reset.g, reset.b);
    set_led_flush();
    keyview_mirror_flag = true;
    set_led_full(reset.r, reset.g, reset.b);
    picture_all(reset);
    write_light_record(effect_static);
}

// The last effect, and a number outside the range, lead to 0, so the list and the apply get a
// valid index.
void light_control_view::hot_key_change_light_effect()
{
    qCDebug(lcLighting) << "hot_key_change_light_effect()";
    current_effect = current_effect >= 0 && current_effect < effect_count - 1 ? current_effect + 1 : 0;
    effect_view->set_effect_control_count(current_effect);
    connect_apply_function();
}

void light_control_view::read_light_apply()
{
    qCDebug(lcLighting) << "read_light_apply()";
    // The keyboard gets the custom colours the profile's file holds, never
    // the previous profile's nor keys painted but not applied.
    read_customized_color();
    const auto values = readini::readini_profile_light_cmd(current_profile_name);
    const light_record rec = light_record::from_strings(QStringList(values.begin(), values.end()));
    qCDebug(lcLighting) << "read_light_apply_data " << rec.effect << rec.mode << rec.mode2 << rec.color.r
                        << rec.color.g << rec.color.b << rec.speed << rec.bir << rec.pattern << rec.sync;
    effect_view->set_pattern_index(rec.pattern);
    // The settings first: choosing the effect prepares the picture and the
    // covers of the stop and colour editors for the mode it then holds.
    restore_light_record(settings_, rec);
    effect_view->set_effect_control_count(rec.effect);
    // The record's colour is the profile's: the page shows and sends it
    // whatever the effect, never the colour the editor held before.
    effect_view->change_color_init(rec.color.r, rec.color.g, rec.color.b);
    restore_settings_page(rec);
    keyboard->set_multi_select_mode(false);
    // The restored effect shows on the picture as after an apply. Showing
    // what the profile holds changes none of its files: they stay as stored.
    keyview_mirror_flag = true;
    // Keeps restoring_ true until this function returns and then puts the former value back. It
    // covers the apply below, in which write_light_record and custom_colours_for_apply skip their
    // writes.
    const QScopedValueRollback<bool> restoring(restoring_, true);
    socke_change_mode(rec.effect);
}

void light_control_view::restore_settings_page(const light_record& r)
{
    // Each restore call takes its own choice and order of fields: Spectrum takes speed before
    // brightness, the others that get both take brightness first, and Pulse and Reactive get no
    // brightness.
    switch (r.effect) {
    case effect_static: effect_view->restore_static_view(r.mode, r.bir); break;
    case effect_pulse: effect_view->restore_pulse_view(r.mode, r.speed); break;
    case effect_wave: effect_view->restore_wave_view(r.mode, r.bir, r.speed); break;
    case effect_gyrate: effect_view->restore_gyrate_view(r.mode, r.bir, r.speed); break;
    case effect_spectrum: effect_view->restore_spectrum_view(r.speed, r.bir); break;
    case effect_reactive: effect_view->restore_reactive_view(r.mode, r.speed); break;
    case effect_arrow: effect_view->restore_arrow_view(r.mode, r.bir, r.speed); break;
    case effect_ripple: effect_view->restore_ripple_view(r.mode, r.bir, r.speed); break;
    case effect_rain: effect_view->restore_rain_view(r.mode, r.bir, r.speed); break;
    case effect_marquee: effect_view->restore_marquee_view(r.mode, r.mode2, r.bir, r.speed); break;
    case effect_music: effect_view->restore_music_view(r.mode); break;
    default: break;
    }
    // Only the steady and cycling effects keep their fan link in the record.
    if (r.effect >= effect_static && r.effect <= effect_spectrum)
        effect_view->restore_fan_link(r.effect, r.sync);
}

bool light_control_view::write_default_light_apply()
{
    // The defaults are effect 0 in mode 0, colour (255, 0, 0), speed 4, brightness 4, pattern 0
    // and no fan link. Only the file changes; showing the record takes a read_light_apply
    // afterwards. On false the user has already been told.
    if (readini::write_profile_light_cmd(current_profile_name, makeMapToProfile(0, 0, 0, 255, 0, 0, 4, 4, 0, false)))
        return true;
    tell_unsaved(lighting_file::record);
    return false;
}

void light_control_view::read_pattern_and_customized_color()
{
    effect_view->reload_pattern_combo();
    read_customized_color();
}

void light_control_view::reload_pattern()
{
    qCDebug(lcLighting) << "reload_pattern()";
    effect_view->reload_pattern();
}

// ---- setting codes -----------------------------------------------------------

void light_control_view::connect_effect_mode_set_function(const QStringList& message)
{
    // The first entry is only logged. value() gives an empty string for a missing entry and
    // toInt() gives 0 for text that is no number, so an incomplete message acts as code 0.
    const QString effect = message.value(0);
    const QString data = message.value(1);
    qCDebug(lcLighting) << "connect_effect_mode_set() type : " << effect << " data : " << data;
    // The code always goes to the effect selected on the page.
    light_control_set_flag(current_effect, data.toInt());
}

void light_control_view::light_control_set_flag(int effect, int code)
{
    using setter = void (light_control_view::*)(int);
    // The setter belongs to the effect passed in, which need not be the selected one: the
    // companion can change one effect while the page shows another.
    static const std::array<setter, effect_count> setters = {
        &light_control_view::light_control_set_static_flag,   &light_control_view::light_control_set_pulse_flag,
        &light_control_view::light_control_set_wave_flag,     &light_control_view::light_control_set_gyrate_flag,
        &light_control_view::light_control_set_spectrum_flag, &light_control_view::light_control_set_reactive_flag,
        &light_control_view::light_control_set_arrow_flag,    &light_control_view::light_control_set_ripple_flag,
        &light_control_view::light_control_set_rain_flag,     &light_control_view::light_control_set_marquee_flag,
        &light_control_view::light_control_set_music_flag,    &light_control_view::light_control_set_cpu_flag,
    };
    if (effect < 0 || effect >= effect_count)
        return;
    (this->*setters[size_t(effect)])(code);
}

void light_control_view::custom_view()
{
    // Multi-select goes on so that keys can be painted, then the table is drawn over the preview,
    // including painted keys not yet saved.
    keyboard->set_multi_select_mode(true);
    set_customized_keyboard_view();
}

void light_control_view::light_control_set_static_flag(int code)
{
    // The result tells what kind of code it was. A mode changes the page below; any other setting
    // just waits in settings_ for the next apply.
    if (apply_setting_code(settings_, effect_static, code, current_color()) != setting_result::mode)
        return;
    if (code == 0) {
        // An apply in mode 0 keeps its colour in static_color, so a detour through the custom mode
        // does not lose it.
        const rgb_color c = settings_.static_color;
        effect_view->change_color_init(c.r, c.g, c.b);
        picture_all(current_color());
    } else {
        custom_view();
    }
}

void light_control_view::light_control_set_pulse_flag(int code)
{
    if (apply_setting_code(settings_, effect_pulse, code, current_color()) != setting_result::mode)
        return;
    keyview_mirror_flag = false;
    if (code == 2) {
        custom_view();
        effect_view->set_color_window(false);
    } else if (code == 1) {
        picture_all(current_color());
        keyboard->set_multi_select_mode(false);
        effect_view->set_color_window(true);
    } else {
        picture_all(current_color());
        effect_view->set_color_window(false);
        keyboard->set_multi_select_mode(false);
        const rgb_color c = settings_.pulse_color;
        effect_view->change_color_init(c.r, c.g, c.b);
    }
}

void light_control_view::light_control_set_wave_flag(int code)
{
    qCDebug(lcLighting) << "light_control_set_wave_flag()" << code;
    // The result is not used: no wave code changes the page further, and the running engine gets
    // the new settings with the next apply.
    apply_setting_code(settings_, effect_wave, code, current_color());
}

void light_control_view::light_control_set_gyrate_flag(int code)
{
    qCDebug(lcLighting) << "light_control_set_gyrate_flag()" << code;
    apply_setting_code(settings_, effect_gyrate, code, current_color());
}

void light_control_view::light_control_set_spectrum_flag(int code)
{
    apply_setting_code(settings_, effect_spectrum, code, current_color());
}

void light_control_view::light_control_set_reactive_flag(int code)
{
    if (apply_setting_code(settings_, effect_reactive, code, current_color()) != setting_result::mode)
        return;
    qCDebug(lcLighting) << "light_control_set_reactive_flag()";
    keyview_mirror_flag = false;
    if (code == 1) {
        custom_view();
    } else {
        keyboard->set_multi_select_mode(false);
        picture_all(current_color());
    }
    effect_view->set_color_window(code == 2);
    if (code == 0) {
        const rgb_color c = settings_.reactive_color;
        effect_view->change_color_init(c.r, c.g, c.b);
    }
}

// Mode 1 of both effects is the gradient: the cover over the stops is lifted and the picture goes
// black. Any other mode covers the stops and previews the editor's colour.
void light_control_view::set_stop_arrow_ripple_mode(int code)
{
    keyview_mirror_flag = false;
    effect_view->set_color_window(false);
    if (code == 1) {
        effect_view->set_stops_cover_visible(false);
        picture_all({0, 0, 0});
    } else {
        picture_all(current_color());
        effect_view->set_stops_cover_visible(true);
    }
}

void light_control_view::light_control_set_arrow_flag(int code)
{
    if (apply_setting_code(settings_, effect_arrow, code, current_color()) == setting_result::mode)
        set_stop_arrow_ripple_mode(code);
}

void light_control_view::light_control_set_ripple_flag(int code)
{
    if (apply_setting_code(settings_, effect_ripple, code, current_color()) == setting_result::mode)
        set_stop_arrow_ripple_mode(code);
}

void light_control_view::set_rain_marquee_mode(int code)
{
    keyview_mirror_flag = false;
    picture_all(current_color());
    effect_view->set_color_window(code == 1);
}

void light_control_view::light_control_set_rain_flag(int code)
{
    if (apply_setting_code(settings_, effect_rain, code, current_color()) == setting_result::mode)
        set_rain_marquee_mode(code);
}

void light_control_view::light_control_set_marquee_flag(int code)
{
    if (apply_setting_code(settings_, effect_marquee, code, current_color()) == setting_result::mode)
        set_rain_marquee_mode(code);
}

void light_control_view::light_control_set_music_flag(int code)
{
    // A playing effect changes mode at its next tick without an apply, so keyboard and picture are
    // cleared right here.
    const setting_result r = apply_setting_code(settings_, effect_music, code, current_color());
    if (r == setting_result::mode) {
        set_led_full(0, 0, 0);
        picture_all({0, 0, 0});
    } else if (r == setting_result::value && code / 10 == 7) {
        // Codes 70 to 79 set a row colour: 73 / 10 is 7, and 73 - 70 gives index 3.
        qCDebug(lcLighting) << "light_control_set_music_flag" << code - 70 << current_color_r << current_color_g
                            << current_color_b;
        share_colour_tables();
    }
}

// Sound Control and System Temperature keep copies of the page's row and
// stage colours; a changed colour shows at their next frame, and in the
// panels' swatches at once, also when the companion app set it.
void light_control_view::share_colour_tables()
{
    music_cmd->set_music_color(settings_.music_row_colors);
    cpu_cmd->set_temperature_color_table(settings_.temperature_color_table);
    effect_view->show_swatch_colours(settings_.music_row_colors, settings_.temperature_color_table);
}

void light_control_view::light_control_set_cpu_flag(int code)
{
    if (apply_setting_code(settings_, effect_cpu, code, current_color()) == setting_result::value && code / 10 == 7)
        share_colour_tables();
}

void light_control_view::connect_set_coloe_code_function(int r, int g, int b)
{
    qCDebug(lcLighting) << "connect_set_coloe_code() r : " << r << " g : " << g << " b : " << b;
    // Kept for the next apply and for painting keys, then previewed through set_mode_color.
    current_color_r = r;
    current_color_g = g;
    current_color_b = b;
    set_mode_color(r, g, b);
}

// Previews a new editor colour where the selected effect and mode use one. In the custom modes the
// colour only serves for painting, so the keys already coloured stay. Modes of Pulse, Reactive,
// rain and marquee that ignore the colour leave the picture and the mirror flag alone.
void light_control_view::set_mode_color(int r, int g, int b)
{
    qCDebug(lcLighting) << "set_mode_color()" << current_effect;
    const rgb_color c{r, g, b};
    switch (current_effect) {
    case effect_static:
        keyview_mirror_flag = false;
        if (settings_.static_mode != 0)
            keyboard->set_multi_select_mode(true);
        else
            picture_all(c);
        break;
    case effect_pulse:
        if (settings_.pulse_mode == 0) {
            keyview_mirror_flag = false;
            picture_all(c);
            pulse_cmd->set_keyboard_view_color(r, g, b);
        }
        if (settings_.pulse_mode == 2) {
            custom_view();
            keyview_mirror_flag = false;
        }
        break;
    case effect_reactive:
        if (settings_.reactive_mode == 0) {
            keyview_mirror_flag = false;
            picture_all(c);
        } else if (settings_.reactive_mode == 1) {
            keyview_mirror_flag = false;
            custom_view();
        }
        break;
    case effect_arrow:
    case effect_ripple: {
        keyview_mirror_flag = false;
        const int mode = current_effect == effect_arrow ? settings_.arrow_mode : settings_.ripple_mode;
        if (mode == 0)
            picture_all(c);
        break;
    }
    case effect_rain:
    case effect_marquee: {
        const int mode = current_effect == effect_rain ? settings_.rain_mode : settings_.marquee_mode;
        if (mode == 0) {
            keyview_mirror_flag = false;
            picture_all(c);
        }
        break;
    }
    default:
        break;
    }
}

// current_effect changes first, because set_mode_color judges by it any colour change that
// follows. Cases with modes pass the stored mode back through the setter as a code, which prepares
// the page for that mode.
void light_control_view::connect_set_effect_control_function(int index)
{
    qCDebug(lcLighting) << "connect_set_effect_control_function() mode_count : " << index;
    current_effect = index;
    // Off to begin with; the setters of Static, Pulse and Reactive switch it on again if their
    // stored mode uses the custom colours.
    keyboard->set_multi_select_mode(false);
    switch (index) {
    case effect_static:
        keyview_mirror_flag = false;
        effect_view->set_color_window(false);
        light_control_set_static_flag(settings_.static_mode);
        break;
    case effect_pulse:
        light_control_set_pulse_flag(settings_.pulse_mode);
        break;
    case effect_wave:
    case effect_gyrate:
    case effect_music:
    case effect_cpu:
        effect_view->set_color_window(false);
        break;
    case effect_spectrum:
        effect_view->set_color_window(true);
        break;
    case effect_reactive:
        light_control_set_reactive_flag(settings_.reactive_mode);
        break;
    case effect_arrow:
        keyview_mirror_flag = false;
        light_control_set_arrow_flag(settings_.arrow_mode);
        break;
    case effect_ripple:
        keyview_mirror_flag = false;
        light_control_set_ripple_flag(settings_.ripple_mode);
        break;
    case effect_rain:
        light_control_set_rain_flag(settings_.rain_mode);
        break;
    case effect_marquee:
        keyview_mirror_flag = false;
        light_control_set_marquee_flag(settings_.marquee_mode);
        break;
    default:
        break;
    }
}

void light_control_view::connect_effect_r_base_layer_combo_count_functio(int index)
{
    qCDebug(lcLighting) << "connect_effect_r_base_layer_combo_count_functio()" << index;
    pattern_index = index;
}

void light_control_view::connect_color_select_btn_rgb_array_function(const colour_stop_values& stops)
{
    stops_.stops = stops;
}

// The settings page sends the presence flags right after the stops, so the
// preview waits for them and shows the stops with their own flags.
void light_control_view::connect_color_select_btn_ishere_function(const colour_stop_flags& present)
{
    stops_.present = present;
    if (current_effect == effect_wave)
        wave_cmd->set_keyboard_view_color(stops_);
    else if (current_effect == effect_gyrate)
        gyrate_cmd->set_keyboard_view_color(stops_);
}

void light_control_view::def_light_flag_data_set()
{
    qCDebug(lcLighting) << "def_light_flag_data_set()";
    settings_.reset_defaults();
    share_colour_tables();
}

// ---- custom per-key colours ------------------------------------------------------

void light_control_view::keyboard_customized_left_function(int key)
{
    qCDebug(lcLighting) << "keyboard_customized_left_function() " << key;
    paint_custom_key(key, current_color());
}

void light_control_view::keyboard_customized_right_function(int key)
{
    qCDebug(lcLighting) << "keyboard_customized_right_function() " << key;
    paint_custom_key(key, {0, 0, 0});
}

// Painting changes the table at once; the profile's file at the next apply
// that uses the custom colours (Static, Pulse or Reactive), so the stored
// record never names custom colours the file does not hold.
void light_control_view::paint_custom_key(int key, rgb_color c)
{
    if (key < 0 || key >= customized_colors::key_count) {
        qCDebug(lcLighting) << "paint_custom_key() key" << key << "outside the table, ignored";
        return;
    }
    keyboard->change_signle_color(key, c.r, c.g, c.b);
    custom_.set(key, c);
}

void light_control_view::connect_keyboard_view_set_function(int mode)
{
    qCDebug(lcLighting) << "connect_keyboard_view_set_function() mode " << mode;
    if (mode == 1)
        keyboard->set_current_color(current_color_r, current_color_g, current_color_b);
}

void light_control_view::set_customized_keyboard_view()
{
    qCDebug(lcLighting) << "set_customized_keyboard_view()";
    for (int key : customized_view_keys(keyboard_layout_code)) {
        const rgb_color c = custom_.at(key);
        keyboard->change_signle_color(key, c.r, c.g, c.b);
    }
}

void light_control_view::read_customized_color()
{
    qCDebug(lcLighting) << "read_customized_color();";
    // Overwrites custom_ with the file's lists, so keys painted since the last save are lost;
    // save_customized_color relies on this after a failed write.
    const auto lists = readini::readini_light_system_color_file(current_profile_name);
    custom_.read_lists(lists[0], lists[1], lists[2], keyboard_layout_code);
    qCDebug(lcLighting) << "read_customized_color(); finish";
}

// Colours that cannot be written are read back from the file, so what is
// sent and shown afterwards is what the next start reads.
bool light_control_view::save_customized_color()
{
    qCDebug(lcLighting) << "save_customized_color()";
    const auto lists = custom_.to_lists();
    qCDebug(lcLighting) << "save_customized_color()" << current_profile_name << lists[0] << lists[1] << lists[2];
    if (readini::writeini_light_customized_color(current_profile_name, lists[0], lists[1], lists[2]))
        return true;
    qCDebug(lcLighting) << "custom colours not written, read back:" << current_profile_name;
    read_customized_color();
    tell_unsaved(lighting_file::custom_colours);
    return false;
}

// Every apply that uses the custom colours stores them, so the record it
// writes and the profile's colours always agree after a restart.
key_color_table light_control_view::custom_colours_for_apply()
{
    // The result needs no check: after a failed save custom_ holds the file's colours again, so
    // the table built below is the one to show either way.
    if (!restoring_)
        save_customized_color();
    return key_color_table::from_lists(custom_.r, custom_.g, custom_.b);
}

void light_control_view::reset_customized_color()
{
    qCDebug(lcLighting) << "reset_customized_color()";
    // Cleared, saved, then drawn: if the save fails, custom_ has the file's colours back before
    // the keys are drawn, and the picture does not show a reset the file did not take.
    custom_.clear();
    save_customized_color();
    set_customized_keyboard_view();
}

// ---- keys and companion ----------------------------------------------------------

// A key of a key report (row = code / 10, column = code % 10) starts the
// applied key-driven effect from that key.
void light_control_view::start_function_by_key(int row, int column)
{
    // At most one of the three flags is up, since both ways into apply_effect call all_timer_stop
    // first; the order of the tests decides nothing.
    qCDebug(lcLighting) << "start_function_by_key()" << row << column;
    if (arrow_key_flag)
        arrow_cmd->mode_arrow(row, column);
    else if (ripple_key_flag)
        ripple_cmd->mode_ripple(row, column);
    else if (reactive_key_flag)
        reactive_cmd->mode_reactive(row, column);
}

// A key from the companion app, as its usage (fw) code.
void light_control_view::start_function_by_soket_key(int key)
{
    qCDebug(lcLighting) << "start_function_by_soket_key()" << key;
    if (arrow_key_flag)
        arrow_cmd->mode_socket_arrow(key);
    else if (ripple_key_flag)
        ripple_cmd->mode_socket_ripple(key);
    else if (reactive_key_flag)
        reactive_cmd->mode_socket_reactive(key);
}

// The effect is chosen through the effect list, as on the page itself, so
// the list, its panel and the next APPLY all name the same effect.
void light_control_view::socke_change_mode_dir(int effect, int code)
{
    qCDebug(lcLighting) << "socke_change_mode_dir()" << effect << code;
    // light_control_set_flag would ignore such a number by itself, but the effect list would still
    // be told to select it.
    if (effect < 0 || effect >= effect_count) {
        qCDebug(lcLighting) << "socke_change_mode_dir() no effect" << effect;
        return;
    }
    light_control_set_flag(effect, code);
    effect_view->set_effect_control_count(effect);
}

void light_control_view::socke_effect_mode_set_function(int effect, int code)
{
    qCDebug(lcLighting) << "socke_effect_mode_set_function()" << effect << code;
    light_control_set_flag(effect, code);
}

void light_control_view::socke_change_music_mode(int mode)
{
    // The companion counts music modes from 1 and the setting codes start at 0: its mode 2 becomes
    // code 1, which the timer plays as mode_music_2.
    light_control_set_music_flag(mode - 1);
}

void light_control_view::socke_change_pattern(int index)
{
    effect_view->set_pattern_index(index);
}

void light_control_view::socke_set_pulse_color(int r, int g, int b)
{
    // The call after this one hands the colour to the pulse engine right away, with the stored
    // link and mode, without waiting for an apply.
    socke_set_color(r, g, b);
    pulse_cmd->mode_plus_set(r, g, b, settings_.pulse_link, settings_.pulse_mode);
}

// The colour editor shows the companion's colour, since the next APPLY sends
// it; the picture is left to the apply that follows.
void light_control_view::socke_set_color(int r, int g, int b)
{
    current_color_r = r;
    current_color_g = g;
    current_color_b = b;
    effect_view->show_current_colour(r, g, b);
}
