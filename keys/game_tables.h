#pragma once

#include "keys/function_list.h"

#include <optional>
#include <vector>

// A game of the gaming panel: its caption and its actions, whose codes run
// from (game index + 1) * 100.
struct game_entry {
    const char* caption;
    function_list actions;
};

namespace game_tables {

// The eleven games in the gaming panel's order.
const std::vector<game_entry>& games();

// The keys of a game-action code (kind "6"); nothing for a code that names
// no action, negative codes included.
std::optional<key_sequence> game_action_sequence(int code);

} // namespace game_tables
