#pragma once

#include "keys/function_list.h"

#include <optional>

// The media and shortcut functions a key can be given. The numbers overlap
// with the game-action codes; a stored code is decoded by its own kind.
namespace function_tables {

// Kind "3", codes 1..7: the media panel's list.
const function_list& media_functions();
// Kind "4", codes 200..217: the key-function panel's "Windows Shortcuts".
const function_list& windows_shortcuts();
// Kind "4", codes 300..319: the key-function panel's "Common Shortcuts".
const function_list& common_shortcuts();
// Kind "4", codes 100..104: offered by no panel but still played when a
// stored assignment holds them. They have no captions.
const function_list& unlisted_functions();

// The keys of a media or shortcut code (kinds "3" and "4"); nothing for a
// code that none of the four lists holds.
std::optional<key_sequence> windows_function_sequence(int code);

} // namespace function_tables
