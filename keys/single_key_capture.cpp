/*
 * Resolves a released key in stages: digits, modifiers, the table of fixed keys, and last the
 * layouts' key table. The first stage that knows the key decides. Digits and modifiers have stages
 * of their own because their result also depends on the keypad flag, the text or the side, which a
 * plain row can't express. side_from_keysym supplies that side, so its result has to be in the
 * released key before capture_key runs.
 */
#include "keys/single_key_capture.h"

#include "layouts/key_table.h"

#include <Qt>

#include <algorithm>
#include <iterator>

namespace {

// One key code gives one usage and one name, whatever the side or the keypad flag. Names are read
// as Latin-1, so other characters don't fit here.
struct capture_row
{
    int qt_key;
    std::uint8_t usage;
    const char* name;
};

// Keys with a fixed usage and name. Digits, the two Enter keys and the pairs
// of modifiers are decided in capture_key; letters and what the key table
// knows besides (Super, shifted symbols) come after this table.
const capture_row capture_rows[] = {
    { Qt::Key_F1, 0x3A, "F1" }, { Qt::Key_F2, 0x3B, "F2" }, { Qt::Key_F3, 0x3C, "F3" },
    { Qt::Key_F4, 0x3D, "F4" }, { Qt::Key_F5, 0x3E, "F5" }, { Qt::Key_F6, 0x3F, "F6" },
    { Qt::Key_F7, 0x40, "F7" }, { Qt::Key_F8, 0x41, "F8" }, { Qt::Key_F9, 0x42, "F9" },
    { Qt::Key_F10, 0x43, "F10" }, { Qt::Key_F11, 0x44, "F11" }, { Qt::Key_F12, 0x45, "F12" },
    { Qt::Key_Escape, 0x29, "Esc" },
    { Qt::Key_Space, 0x2C, "Space" },
    { Qt::Key_Apostrophe, 0x34, "'" },
    { Qt::Key_Asterisk, 0x55, "*" },
    { Qt::Key_Plus, 0x57, "+" },
    { Qt::Key_Comma, 0x36, "," },
    { Qt::Key_Minus, 0x2D, "-" },
    { Qt::Key_Period, 0x37, "." },
    { Qt::Key_Slash, 0x38, "/" },
    { Qt::Key_Semicolon, 0x33, ";" },
    { Qt::Key_Equal, 0x2E, "=" },
    { Qt::Key_BracketLeft, 0x2F, "[" },
    { Qt::Key_Backslash, 0x31, "\\" },
    { Qt::Key_BracketRight, 0x30, "]" },
    { Qt::Key_QuoteLeft, 0x35, "`" },
    { Qt::Key_Tab, 0x2B, "Tab" },
    { Qt::Key_Backspace, 0x2A, "Backspace" },
    { Qt::Key_Return, 0x28, "Enter" },
    { Qt::Key_Enter, 0x58, "Enter" },
    { Qt::Key_Insert, 0x49, "Insert" },
    { Qt::Key_Delete, 0x4C, "Delete" },
    { Qt::Key_Pause, 0x48, "Pause" },
    { Qt::Key_Print, 0x46, "PrtScr" },
    { Qt::Key_Home, 0x4A, "Home" },
    { Qt::Key_End, 0x4D, "End" },
    { Qt::Key_PageUp, 0x4B, "PageUp" },
    { Qt::Key_PageDown, 0x4E, "PageDown" },
    { Qt::Key_Left, 0x50, "Left" },
    { Qt::Key_Up, 0x52, "Up" },
    { Qt::Key_Right, 0x4F, "Right" },
    { Qt::Key_Down, 0x51, "Down" },
    { Qt::Key_CapsLock, 0x39, "Caps" },
    { Qt::Key_NumLock, 0x53, "Num" },
    { Qt::Key_ScrollLock, 0x47, "Scroll" },
    // Linux reports the right Alt key as AltGr.
    { Qt::Key_AltGr, 0xE6, "R Alt" },
};

// The third answer covers a side that wasn't reported: Control then gives the left key's usage,
// 0xE0, under the neutral name "Ctrl".
struct modifier_row
{
    int qt_key;
    captured_key left;
    captured_key right;
    captured_key either;
};

const modifier_row modifier_rows[] = {
    { Qt::Key_Shift, { 0xE1, "L Shift" }, { 0xE5, "R Shift" }, { 0xE1, "Shift" } },
    { Qt::Key_Control, { 0xE0, "L Ctrl" }, { 0xE4, "R Ctrl" }, { 0xE0, "Ctrl" } },
    { Qt::Key_Alt, { 0xE2, "L Alt" }, { 0xE6, "R Alt" }, { 0xE2, "Alt" } },
};

// Relies on the range check in capture_key: the sums below hold only for Key_0 to Key_9.
std::optional<captured_key> digit(const released_key& key)
{
    const int d = key.qt_key - Qt::Key_0;
    // The typed text goes into the name, so the name can differ from the digit while the usage
    // still follows the key code.
    const QString text = key.text.isEmpty() ? QString::number(d) : key.text;
    // 0 comes after 9 in both runs of codes and needs its own case. A 7 gives 0x58 + 7 = 0x5F on
    // the keypad and 0x1D + 7 = 0x24 on the main row.
    if (key.keypad)
        return captured_key{ std::uint8_t(d == 0 ? 0x62 : 0x58 + d), QStringLiteral("num_") + text };
    return captured_key{ std::uint8_t(d == 0 ? 0x27 : 0x1D + d), text };
}

} // namespace

std::optional<captured_key> capture_key(const released_key& key)
{
    if (key.qt_key >= Qt::Key_0 && key.qt_key <= Qt::Key_9)
        return digit(key);
    for (const modifier_row& row : modifier_rows) {
        if (row.qt_key == key.qt_key)
            return key.side == key_side::left ? row.left : key.side == key_side::right ? row.right : row.either;
    }
    const auto found = std::find_if(std::begin(capture_rows), std::end(capture_rows),
                                    [&key](const capture_row& row) { return row.qt_key == key.qt_key; });
    if (found != std::end(capture_rows))
        return captured_key{ found->usage, QString::fromLatin1(found->name) };
    // Letters and the keys the layouts' key table knows (Super as the Windows
    // key, shifted symbols as the key that types them).
    const std::uint8_t usage = key_table::char_key(key.qt_key);
    // An empty result lets the caller tell an unknown key from a captured one.
    if (usage == fw_code_none)
        return std::nullopt;
    // A key that typed nothing, or only white space, has no text to show, so the key table names
    // it; otherwise the text is kept as typed.
    const QString name = key.text.trimmed().isEmpty() ? key_table::key_press_to_string(key.qt_key) : key.text;
    return captured_key{ usage, name };
}

// Qt's key code for Shift, Control or Alt is the same on both sides; the keysym tells them apart.
key_side side_from_keysym(quint32 keysym)
{
    switch (keysym) {
    case 0xFFE1:   // Shift_L
    case 0xFFE3:   // Control_L
    case 0xFFE9:   // Alt_L
        return key_side::left;
    case 0xFFE2:   // Shift_R
    case 0xFFE4:   // Control_R
    case 0xFFEA:   // Alt_R
        return key_side::right;
    default:
        return key_side::unknown;
    }
}
