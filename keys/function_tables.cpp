/*
 * Keeps the media, Windows, common and unlisted functions as four constant lists, each with a
 * first code from which its entries are numbered in order. The panels read the captions through
 * the accessors and report codes, and windows_function_sequence turns such a code back into keys.
 * Since a code is a position, inserting, removing or moving an entry changes what codes already
 * stored stand for. The captions are also the translation keys, and the context beside each one
 * has to equal the class name of the panel that shows it.
 */
#include "keys/function_tables.h"

#include "keys/key_usage.h"

#include <QtGlobal>

#include <initializer_list>

using namespace key_usage;

namespace {

// The media list runs backwards at its end: "Volume Up" is 0xF6 and
// "Mute Mic" 0xF4, as the firmware numbers them.
const function_list media_list{1, {
    {QT_TRANSLATE_NOOP("home_media_view", "Play/Pause"), 0xF0},
    {QT_TRANSLATE_NOOP("home_media_view", "Stop"), 0xF1},
    {QT_TRANSLATE_NOOP("home_media_view", "Previous Track"), 0xF2},
    {QT_TRANSLATE_NOOP("home_media_view", "Next Track"), 0xF3},
    {QT_TRANSLATE_NOOP("home_media_view", "Volume Up"), 0xF6},
    {QT_TRANSLATE_NOOP("home_media_view", "Volume Down"), 0xF5},
    {QT_TRANSLATE_NOOP("home_media_view", "Mute Mic"), 0xF4},
}};

// Codes 200 to 217 by position: "E-mail" is 200, "Open Run Dialog" is the eighth entry and so 207,
// "System Sleep" is 217. A new entry belongs at the end, where it moves no existing code.
const function_list windows_list{200, {
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "E-mail"), 0xED},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Media Player"), 0xEC},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Calculator"), 0xEE},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Computer"), 0xEF},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Switch Applications"), {LAlt, Tab}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Lock Screan"), {LGUI, L}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Open Task Manager"), {LCtrl, LShift, Esc}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Open Run Dialog"), {LGUI, R}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Minimize Window"), {LGUI, Down}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Maximize Window"), {LGUI, Up}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Show Taskbar"), LGUI},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Open System Info"), {LGUI, Pause}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Align Window Left"), {LGUI, Left}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Align Window Right"), {LGUI, Right}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Move Window to Left"), {LGUI, LShift, Left}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Move Window to Right"), {LGUI, LShift, Right}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "System Shut Down"), 0xE9},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "System Sleep"), 0xEA},
}};

// "Alt + Space + X" holds all three keys at once, like every chord here.
// The zoom items are the keypad's plus and minus alone. 0xF9 and 0xFA are
// left out: "Browser Stop" is 0xFB.
const function_list common_list{300, {
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Copy(Ctrl + C)"), {LCtrl, C}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Cut(Ctrl + X)"), {LCtrl, X}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Paste(Ctrl + V)"), {LCtrl, V}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Undo(Ctrl + Z)"), {LCtrl, Z}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Redo(Ctrl + Y)"), {LCtrl, Y}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Close Window/Tab"), {LCtrl, F4}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Close Application"), {LAlt, F4}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Alt + PrtSc"), {LAlt, PrtSc}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Show Desktop"), {LGUI, M}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Alt + Space + X"), {LAlt, Space, X}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Alt + Space + N"), {LAlt, Space, N}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Ctrl + Tab"), {LCtrl, Tab}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Ctrl + Shift + Tab"), {LCtrl, LShift, Tab}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Zoom in"), KPPlus},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Zoom out"), KPMinus},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Ctrl + 0"), {LCtrl, D0}},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Browser Search"), 0xF7},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Browser Home"), 0xF8},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Browser Stop"), 0xFB},
    {QT_TRANSLATE_NOOP("home_os_hotkey_view", "Browser Refresh"), 0xFC},
}};

// The only codes played with the extended event types.
const function_list unlisted_list{100, {
    {nullptr, key_sequence::extended_code(0xF0)},
    {nullptr, key_sequence::extended_code(0xF1)},
    {nullptr, key_sequence::extended_code(0xF2)},
    {nullptr, {LAlt, Left}},
    {nullptr, {LAlt, Right}},
}};

} // namespace

namespace function_tables {

// The media panel adds this list's first code to the chosen row, so its codes follow the table
// when that number changes.
const function_list& media_functions() { return media_list; }
// The key-function panel works out 200 and 300 by itself instead of reading the first codes, so
// the numbers of this list and the next must agree with its formula.
const function_list& windows_shortcuts() { return windows_list; }
const function_list& common_shortcuts() { return common_list; }
// Code 100 is here the first unlisted function, but as kind "6" it is the first action of the
// first game, so the kind has to be known before these lists are asked.
const function_list& unlisted_functions() { return unlisted_list; }

// Tries the lists one after the other and returns a copy of the keys. Code 207 is not in the media
// list and is found in the Windows list as {LGUI, R}.
std::optional<key_sequence> windows_function_sequence(int code)
{
    // The ranges 1..7, 200..217, 300..319 and 100..104 do not overlap, so the order of the lists
    // cannot change the answer. A list grown into another's range would hide that one's entries.
    for (const function_list* list : {&media_list, &windows_list, &common_list, &unlisted_list}) {
        if (const function_entry* entry = list->find(code))
            return entry->keys;
    }
    // Reached for codes in the gaps, such as 8, 99 or 218, some of which the panels report while
    // their lists are being cleared.
    return std::nullopt;
}

} // namespace function_tables
