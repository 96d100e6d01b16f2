#include "key_report_actions.h"

namespace {

// Fn + these keys select hardware profiles 1..6 (index 0..5).
struct fn_profile_key
{
    int code;
    int profile_index;
};

const fn_profile_key fn_profile_keys[] = {
    {70, 0},   // Insert
    {71, 1},   // Home
    {80, 2},   // Page Up
    {72, 3},   // Delete
    {73, 4},   // End
    {82, 5},   // Page Down
};

constexpr int fn_next_effect_code = 132;   // F6

} // namespace

QVector<key_action> key_report_actions(int code, bool fn_held, bool game_mode_on)
{
    if (code == game_mode_key_code)
        return {{key_action::toggle_game_mode}};
    if (code == win_lock_key_code)
        return {{key_action::toggle_win_lock}};

    QVector<key_action> actions;
    const int row = code / 10;
    const int column = code % 10;
    if (fn_held) {
        if (code == fn_next_effect_code)
            actions.append(key_action{key_action::next_light_effect});
        for (const fn_profile_key& key : fn_profile_keys)
            if (key.code == code)
                actions.append(key_action{key_action::change_profile, key.profile_index});
    }
    // Fn combinations are still offered to the key-driven effects.
    actions.append(key_action{key_action::light_start_by_key, row, column});
    if (game_mode_on)
        actions.append(key_action{key_action::home_start_by_key, row, column});
    return actions;
}
