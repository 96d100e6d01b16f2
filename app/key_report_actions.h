#pragma once

#include <QVector>

// What one reported key press makes the main window do, decided from the key
// report code (row * 10 + column) and the Fn and game-mode flags. Pure logic:
// the window carries the actions out in the order given.
struct key_action
{
    enum kind {
        toggle_game_mode,       // invert game mode, send 0x51 0x91 / 0x51 0x92
        toggle_win_lock,        // invert the Windows-key lock, send 0x51 0x10
        next_light_effect,      // Fn + F6
        change_profile,         // Fn + Insert/Home/PgUp/Delete/End/PgDn: first = 0..5
        light_start_by_key,     // lighting page: first = row, second = column
        home_start_by_key,      // key-assignment page launch: row, column
    };

    kind what;
    int first = 0;
    int second = 0;

    bool operator==(const key_action& other) const
    {
        return what == other.what && first == other.first && second == other.second;
    }
};

// Report codes that toggle keyboard modes instead of standing for a key.
constexpr int game_mode_key_code = 153;
constexpr int win_lock_key_code = 154;

QVector<key_action> key_report_actions(int code, bool fn_held, bool game_mode_on);
