/*
 * Turns one companion message into the list of actions it asks for, without carrying any of them
 * out. The command number selects a table row, and the row's steps are resolved in order against
 * the "Data" fields and a local copy of the current effect. Each step appends an action or fails,
 * and one failure empties the whole result, so a command is never half done. The caller passes in
 * the effect and learns of a new one through the choose_effect action.
 */
#include "companion_command_table.h"

#include "companion/companion_number.h"
#include "lighting/effect_settings.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

Q_LOGGING_CATEGORY(lcCompanionCommands, "z9.app.companion", QtInfoMsg)

namespace {

// One step of a command row; resolved against the command's fields and the
// companion effect.
enum class step {
    effect_colour,   // Pulse takes the colour as its own, any other effect as the current colour
    pulse_colour,
    pattern,
    music_mode,
    speed,
    brightness,
    mode_dir,
    macro_names,
    play_macro,
    pattern_count,
    key_once,
    key_down,
    key_up,
    start_by_key,
    reactive,        // apply Reactive without choosing it
    choose_effect,
    apply_again,     // apply the companion effect again
};

struct command_row
{
    int command;
    std::vector<step> steps;
};

// Step order matters: settings come before apply_again so that the effect is applied with the new
// value, and 99 chooses before it applies. Commands 66 and 77 also hand their key to start_by_key,
// while the release in 88 does not. A command number may appear once only, since the lookup stops
// at the first match.
const command_row command_table[] = {
    {2, {step::effect_colour, step::apply_again}},
    {3, {step::pattern, step::apply_again}},
    {5, {step::pulse_colour}},
    {6, {step::music_mode}},
    {7, {step::speed, step::apply_again}},
    {8, {step::brightness, step::apply_again}},
    {9, {step::mode_dir, step::apply_again}},
    {20, {step::macro_names}},
    {21, {step::play_macro}},
    {30, {step::pattern_count}},
    {66, {step::key_once, step::start_by_key}},
    {76, {step::reactive}},
    {77, {step::key_down, step::start_by_key}},
    {88, {step::key_up}},
    {99, {step::choose_effect, step::apply_again}},
};

constexpr int volume_command = 7;
// A setting code is one of these bases plus the level: speed 3 gives 33, brightness 4 gives 44.
// The bases are ten apart, so a level of 10 or more would run from the speed codes into the
// brightness codes.
constexpr int speed_code = 30;
constexpr int brightness_code = 40;
constexpr int highest_level = 4;
constexpr int highest_colour = 255;
constexpr int highest_key = 0xFF; // a key is one byte of the real-time packets
constexpr int music_modes = 3;    // counted from 1
constexpr int highest_setting_code = 79;

// The numbers of "Data" a step reads. Each is taken only when it is a whole
// number in its field's range: a wrapped or rounded value would press
// another key or pick another effect, so one that is not makes the whole
// command do nothing.
class companion_fields
{
public:
    explicit companion_fields(const QVariantMap& data)
        : data_(data)
    {
    }

    std::optional<int> number(const char* field, int lowest, int highest) const
    {
        const QVariant value = data_.value(QLatin1String(field));
        const std::optional<int> n = companion_number(value, lowest, highest);
        if (!n)
            qCDebug(lcCompanionCommands) << "field" << field << value << "is no number in" << lowest << ".."
                                         << highest << ", command ignored";
        return n;
    }

    std::optional<rgb_color> colour() const
    {
        // All three parts are read before any is tested, so the log names every bad one, not just
        // the first.
        const std::optional<int> b = number("BColor", 0, highest_colour);
        const std::optional<int> g = number("GColor", 0, highest_colour);
        const std::optional<int> r = number("RColor", 0, highest_colour);
        if (!r || !g || !b)
            return std::nullopt;
        return rgb_color{*r, *g, *b};
    }

    std::optional<int> key() const { return number("key", 0, highest_key); }

    // Command 99's mode: an effect, or the demonstration.
    std::optional<int> effect() const
    {
        // The range check alone would let through the numbers between the last effect and the
        // demonstration's, so the next test shuts that gap.
        const std::optional<int> mode = number("mode", 0, effect_hello_zq);
        if (mode && *mode >= effect_count && *mode != effect_hello_zq) {
            qCDebug(lcCompanionCommands) << "mode" << *mode << "is no effect, command ignored";
            return std::nullopt;
        }
        return mode;
    }

    // The name is not checked here: a missing field gives an empty string, and play_macro is still
    // appended with it.
    QString macro_name() const { return data_.value(QStringLiteral("macro_name")).toString(); }

private:
    // Held by reference, so the map must outlive this object; companion_actions keeps it in a
    // local variable for that reason.
    const QVariantMap& data_;
};

const command_row* row_of(int command)
{
    const auto row = std::find_if(std::begin(command_table), std::end(command_table),
                                  [command](const command_row& r) { return r.command == command; });
    // The pointer leads into the constant table and stays valid; null means the number has no row.
    return row == std::end(command_table) ? nullptr : row;
}

// Appends the action `what` with the number; false when there is none.
bool append_number(QVector<companion_action>& actions, companion_action::kind what, const std::optional<int>& n)
{
    if (n)
        actions.append({what, *n});
    // Returning whether the number was there lets resolve pass the result straight on as the
    // step's success.
    return n.has_value();
}

// Appends the action `what` handing the effect the setting code offset + n;
// false when there is no number.
bool append_setting(QVector<companion_action>& actions, companion_action::kind what, int effect,
                    const std::optional<int>& n, int offset = 0)
{
    if (n)
        actions.append({what, effect, offset + *n});
    return n.has_value();
}

// Appends the step's action; false when a number it needs is not one.
bool resolve(step s, const companion_fields& f, int& effect, QVector<companion_action>& actions)
{
    using A = companion_action;
    switch (s) {
    case step::effect_colour:
    case step::pulse_colour: {
        const std::optional<rgb_color> c = f.colour();
        if (!c)
            return false;
        // The same colour fields serve commands 5 and 2. Command 5 sets Pulse's own colour
        // whatever the current effect is; command 2 does so only while that effect is Pulse.
        const bool pulse = s == step::pulse_colour || effect == effect_pulse;
        actions.append({pulse ? A::set_pulse_color : A::set_color, c->r, c->g, c->b});
        return true;
    }
    case step::pattern:
        // Only negative numbers are refused here; the upper limit is that of int, not the count of
        // existing patterns.
        return append_number(actions, A::change_pattern, f.number("pattern", 0, std::numeric_limits<int>::max()));
    case step::music_mode:
        // "mode" means something different to each command that reads it: a music mode from 1 to 3
        // here, a setting code in command 9 and an effect in command 99. Each therefore has its
        // own range.
        return append_number(actions, A::change_music_mode, f.number("mode", 1, music_modes));
    case step::speed: {
        const std::optional<int> speed = f.number("speed", 0, highest_level);
        if (speed)
            qCDebug(lcCompanionCommands) << "socketHelperReceiveData speed : " << *speed;
        return append_setting(actions, A::effect_mode_set, effect, speed, speed_code);
    }
    case step::brightness: {
        const std::optional<int> brightness = f.number("brightness", 0, highest_level);
        if (brightness)
            qCDebug(lcCompanionCommands) << "socketHelperReceiveData brightness : " << *brightness;
        return append_setting(actions, A::effect_mode_set, effect, brightness, brightness_code);
    }
    case step::mode_dir:
        // No offset is added, so the companion sends the finished setting code itself, from 0 to
        // 79.
        return append_setting(actions, A::change_mode_dir, effect, f.number("mode", 0, highest_setting_code));
    case step::macro_names:
        actions.append(A(A::reply_macro_names));
        return true;
    case step::play_macro:
        actions.append(A(A::play_macro, 0, 0, 0, f.macro_name()));
        return true;
    case step::pattern_count:
        actions.append(A(A::reply_pattern_count));
        return true;
    case step::key_once:
        return append_number(actions, A::key_by_ones, f.key());
    case step::key_down:
        return append_number(actions, A::key_down, f.key());
    case step::key_up:
        return append_number(actions, A::key_up, f.key());
    case step::start_by_key:
        return append_number(actions, A::start_by_key, f.key());
    case step::reactive:
        actions.append({A::apply_effect, effect_reactive});
        return true;
    case step::choose_effect: {
        const std::optional<int> chosen = f.effect();
        // Writing through the reference makes the later apply_again of the same row use the new
        // effect. With effect 2 current and mode 5 sent, the result is choose_effect 5 followed by
        // apply_effect 5.
        if (chosen)
            effect = *chosen;
        return append_number(actions, A::choose_effect, chosen);
    }
    case step::apply_again:
        actions.append({A::apply_effect, effect});
        return true;
    }
    // Every step above returns by itself, so this is reached only by a value outside the enum,
    // which then counts as a failed step.
    return false;
}

} // namespace

QVector<companion_action> companion_actions(const QVariantMap& command, int companion_effect)
{
    const QVariant number = command.value(QStringLiteral("command"));
    qCDebug(lcCompanionCommands) << "commandResultMap:" << number.toString();
    // A "Data" that is missing or not a map becomes an empty one. Commands 20, 30 and 76 read no
    // field and still work then.
    const QVariantMap data = command.value(QStringLiteral("Data")).toMap();
    qCDebug(lcCompanionCommands) << "select_lkey : " << data.value(QStringLiteral("key"));

    const std::optional<int> command_number =
        companion_number(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!command_number)
        return {};
    // Number 7 is shared by two messages, and a "Status" field marks the volume one. It has to be
    // dropped before the table lookup, which would treat it as a speed command.
    if (*command_number == volume_command && data.contains(QStringLiteral("Status"))) {
        qCDebug(lcCompanionCommands) << "volume message ignored" << data;
        return {};
    }
    const command_row* row = row_of(*command_number);
    if (!row)
        return {};
    const companion_fields fields(data);
    QVector<companion_action> actions;
    // A working copy that choose_effect may change for the steps after it; the caller's own value
    // is left as it was.
    int effect = companion_effect;
    for (step s : row->steps) {
        // Actions already gathered from earlier steps are thrown away too, so an empty list can
        // mean an ignored, unknown or invalid command.
        if (!resolve(s, fields, effect, actions))
            return {};
    }
    return actions;
}
