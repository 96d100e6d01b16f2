#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>

// What one companion command makes the main window do. Pure logic: the
// command table is data (command number -> steps), and the window carries
// the resolved actions out in the order given, inside one call.
struct companion_action
{
    enum kind {
        set_color,          // first, second, third = r, g, b
        set_pulse_color,    // r, g, b
        change_pattern,     // first = pattern index
        change_music_mode,  // first = Sound Control mode counted from 1
        effect_mode_set,    // first = effect, second = setting code
        change_mode_dir,    // first = effect, second = setting code
        choose_effect,      // first = the effect that companion_effect becomes
        apply_effect,       // first = effect index (or the demonstration)
        reply_macro_names,
        reply_pattern_count,
        key_by_ones,        // first = fw code
        key_down,           // first = fw code
        key_up,             // first = fw code
        start_by_key,       // first = fw code
        play_macro,         // name = macro name
    };

    companion_action(kind what_, int first_ = 0, int second_ = 0, int third_ = 0, const QString& name_ = {})
        : what(what_), first(first_), second(second_), third(third_), name(name_)
    {
    }

    kind what;
    int first = 0;
    int second = 0;
    int third = 0;
    QString name;

    bool operator==(const companion_action& other) const
    {
        return what == other.what && first == other.first && second == other.second && third == other.third
               && name == other.name;
    }
};

// The actions of one companion command map ("command" and "Data"), given the
// effect that command 99 chose last. Unknown commands give no action, and so
// do volume messages (command 7 carrying "Status"): they are not speeds.
// A command gives no action either when a number it reads is missing or no
// whole number in its field's range: colours 0..255, keys 0..255 (one-byte
// fw codes), speed and brightness 0..4, Sound Control modes 1..3, setting
// codes 0..79, effects 0..11 or the demonstration, patterns from 0.
QVector<companion_action> companion_actions(const QVariantMap& command, int companion_effect);
