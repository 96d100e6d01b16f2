#include "companion_command_table.h"

#include <QLoggingCategory>

#include <algorithm>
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
constexpr int pulse_effect = 1;
constexpr int reactive_effect = 5;
constexpr int speed_code = 30;
constexpr int brightness_code = 40;
constexpr int highest_level = 4;

// The fields of "Data"; missing or non-numeric ones read as 0 or "".
struct companion_fields
{
    explicit companion_fields(const QVariantMap& data)
        : red(colour(data, "RColor"))
        , green(colour(data, "GColor"))
        , blue(colour(data, "BColor"))
        , pattern(number(data, "pattern"))
        , mode(number(data, "mode"))
        , speed(level(data, "speed"))
        , brightness(level(data, "brightness"))
        , key(number(data, "key"))
        , macro_name(data.value(QStringLiteral("macro_name")).toString())
    {
    }

    static int number(const QVariantMap& data, const char* field)
    {
        return data.value(QLatin1String(field)).toInt();
    }
    static int colour(const QVariantMap& data, const char* field)
    {
        return std::clamp(number(data, field), 0, 255);
    }
    static int level(const QVariantMap& data, const char* field)
    {
        return std::clamp(number(data, field), 0, highest_level);
    }
    int red, green, blue;
    int pattern;
    int mode;
    int speed;
    int brightness;
    int key;
    QString macro_name;
};

const command_row* row_of(int command)
{
    const auto row = std::find_if(std::begin(command_table), std::end(command_table),
                                  [command](const command_row& r) { return r.command == command; });
    return row == std::end(command_table) ? nullptr : row;
}

// A key that is no one-byte fw code would reach the keyboard as another key.
void append_key_action(companion_action::kind what, const companion_fields& f, QVector<companion_action>& actions)
{
    if (f.key >= 0 && f.key <= 0xFF)
        actions.append({what, f.key});
    else
        qCDebug(lcCompanionCommands) << "key" << f.key << "is no fw code, ignored";
}

void resolve(step s, const companion_fields& f, int& effect, QVector<companion_action>& actions)
{
    using A = companion_action;
    switch (s) {
    case step::effect_colour:
        actions.append({effect == pulse_effect ? A::set_pulse_color : A::set_color, f.red, f.green, f.blue});
        break;
    case step::pulse_colour:
        actions.append({A::set_pulse_color, f.red, f.green, f.blue});
        break;
    case step::pattern:
        actions.append({A::change_pattern, f.pattern});
        break;
    case step::music_mode:
        actions.append({A::change_music_mode, f.mode});
        break;
    case step::speed:
        qCDebug(lcCompanionCommands) << "socketHelperReceiveData speed : " << f.speed;
        actions.append({A::effect_mode_set, effect, speed_code + f.speed});
        break;
    case step::brightness:
        qCDebug(lcCompanionCommands) << "socketHelperReceiveData brightness : " << f.brightness;
        actions.append({A::effect_mode_set, effect, brightness_code + f.brightness});
        break;
    case step::mode_dir:
        actions.append({A::change_mode_dir, effect, f.mode});
        break;
    case step::macro_names:
        actions.append(A(A::reply_macro_names));
        break;
    case step::play_macro:
        actions.append(A(A::play_macro, 0, 0, 0, f.macro_name));
        break;
    case step::pattern_count:
        actions.append(A(A::reply_pattern_count));
        break;
    case step::key_once:
        append_key_action(A::key_by_ones, f, actions);
        break;
    case step::key_down:
        append_key_action(A::key_down, f, actions);
        break;
    case step::key_up:
        append_key_action(A::key_up, f, actions);
        break;
    case step::start_by_key:
        append_key_action(A::start_by_key, f, actions);
        break;
    case step::reactive:
        actions.append({A::apply_effect, reactive_effect});
        break;
    case step::choose_effect:
        effect = f.mode;
        actions.append({A::choose_effect, effect});
        break;
    case step::apply_again:
        actions.append({A::apply_effect, effect});
        break;
    }
}

} // namespace

QVector<companion_action> companion_actions(const QVariantMap& command, int companion_effect)
{
    const QVariant number = command.value(QStringLiteral("command"));
    qCDebug(lcCompanionCommands) << "commandResultMap:" << number.toString();
    const QVariantMap data = command.value(QStringLiteral("Data")).toMap();
    const companion_fields fields(data);
    qCDebug(lcCompanionCommands) << "select_lkey : " << fields.key;

    const int command_number = number.toInt();
    if (command_number == volume_command && data.contains(QStringLiteral("Status"))) {
        qCDebug(lcCompanionCommands) << "volume message ignored" << data;
        return {};
    }
    const command_row* row = row_of(command_number);
    if (!row)
        return {};
    QVector<companion_action> actions;
    int effect = companion_effect;
    for (step s : row->steps)
        resolve(s, fields, effect, actions);
    return actions;
}
