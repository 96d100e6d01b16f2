#include "layouts/key_input_table.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int B = 0x01000000;  // Qt::Key_Escape; the special keys count from it

// Plain usage codes throughout: the recorder stores the key the user pressed, so
// the arrows and modifiers are not swapped here. Minus, slash, asterisk, plus and
// Return go to the keypad keys, which type the same character on every layout.
// A shifted symbol records as the key that types it (Shift is recorded on its own).
const qt_key_row qt_key_rows[] = {
    {0x20, 44, "Space"}, {0x21, 30, "!"}, {0x22, 52, "\""}, {0x23, 32, "#"},
    {0x24, 33, "$"}, {0x25, 34, "%"}, {0x26, 36, "&"}, {0x27, 52, "'"},
    {0x28, 38, "("}, {0x29, 39, ")"}, {0x2A, 85, "*"}, {0x2B, 87, "+"},
    {0x2C, 54, ","}, {0x2D, 86, "-"}, {0x2E, 55, "."}, {0x2F, 84, "/"},
    {0x30, 39, ""}, {0x31, 30, ""}, {0x32, 31, ""}, {0x33, 32, ""}, {0x34, 33, ""},
    {0x35, 34, ""}, {0x36, 35, ""}, {0x37, 36, ""}, {0x38, 37, ""}, {0x39, 38, ""},
    {0x3A, 51, ":"}, {0x3B, 51, ";"}, {0x3C, 54, "<"}, {0x3D, 46, "="},
    {0x3E, 55, ">"}, {0x3F, 56, "?"}, {0x40, 31, "@"},
    {0x41, 4, ""}, {0x42, 5, ""}, {0x43, 6, ""}, {0x44, 7, ""}, {0x45, 8, ""},
    {0x46, 9, ""}, {0x47, 10, ""}, {0x48, 11, ""}, {0x49, 12, ""}, {0x4A, 13, ""},
    {0x4B, 14, ""}, {0x4C, 15, ""}, {0x4D, 16, ""}, {0x4E, 17, ""}, {0x4F, 18, ""},
    {0x50, 19, ""}, {0x51, 20, ""}, {0x52, 21, ""}, {0x53, 22, ""}, {0x54, 23, ""},
    {0x55, 24, ""}, {0x56, 25, ""}, {0x57, 26, ""}, {0x58, 27, ""}, {0x59, 28, ""},
    {0x5A, 29, ""},
    {0x5B, 47, "["}, {0x5C, 49, "|"}, {0x5D, 48, "]"}, {0x5E, 35, "^"},
    {0x5F, 45, "_"}, {0x60, 53, "~"}, {0x7B, 47, "{"}, {0x7C, 49, "|"},
    {0x7D, 48, "}"}, {0x7E, 53, "~"},
    // Shift+Tab arrives as Backtab; like a shifted symbol it records the key that types it.
    {B + 0x00, 41, "Esc"}, {B + 0x01, 43, "Tab"}, {B + 0x02, 43, "Tab"}, {B + 0x03, 42, "Backspace"},
    {B + 0x04, 88, "Enter"}, {B + 0x05, 88, "Enter"}, {B + 0x06, 73, "Insert"},
    {B + 0x07, 76, "Del"}, {B + 0x08, 72, "Pause"},
    {B + 0x10, 74, "Home"}, {B + 0x11, 77, "End"}, {B + 0x12, 80, "Left"},
    {B + 0x13, 82, "Up"}, {B + 0x14, 79, "Right"}, {B + 0x15, 81, "Down"},
    {B + 0x16, 75, "PageUp"}, {B + 0x17, 78, "PageDown"},
    {B + 0x20, 225, "Shift"}, {B + 0x21, 224, "Ctrl"}, {B + 0x22, 227, "Win"},
    {B + 0x23, 226, "Alt"}, {B + 0x24, 57, "Caps"}, {B + 0x25, 83, "Num"},
    {B + 0x26, 71, "Scroll"},
    {B + 0x30, 58, "F1"}, {B + 0x31, 59, "F2"}, {B + 0x32, 60, "F3"}, {B + 0x33, 61, "F4"},
    {B + 0x34, 62, "F5"}, {B + 0x35, 63, "F6"}, {B + 0x36, 64, "F7"}, {B + 0x37, 65, "F8"},
    {B + 0x38, 66, "F9"}, {B + 0x39, 67, "F10"}, {B + 0x3A, 68, "F11"}, {B + 0x3B, 69, "F12"},
    // Linux reports the Windows keys as Super and right Alt as AltGr.
    {B + 0x53, 227, "Win"}, {B + 0x54, 227, "Win"}, {B + 0x1103, 230, "Alt"},
};

struct typed_row {
    char16_t ch;
    std::uint8_t code;
    bool shift;
};

// The characters of a text macro besides letters and digits, typed as on a US
// keyboard. Slash, asterisk, minus and plus use the keypad keys, which type the
// same character on every layout; the period is the main-block one.
const typed_row typed_rows[] = {
    {u' ', 44, false}, {u'\t', 43, false}, {u'/', 84, false}, {u'*', 85, false}, {u'-', 86, false},
    {u'+', 87, false}, {u'.', 55, false}, {u'`', 53, false}, {u'[', 47, false}, {u']', 48, false},
    {u'\\', 49, false}, {u';', 51, false}, {u'\'', 52, false}, {u',', 54, false}, {u'=', 46, false},
    {u'!', 30, true}, {u'@', 31, true}, {u'#', 32, true}, {u'$', 33, true}, {u'%', 34, true},
    {u'^', 35, true}, {u'&', 36, true}, {u'(', 38, true}, {u')', 39, true}, {u'_', 45, true},
    {u'~', 53, true}, {u'{', 47, true}, {u'}', 48, true}, {u'|', 49, true}, {u':', 51, true},
    {u'"', 52, true}, {u'<', 54, true}, {u'>', 55, true}, {u'?', 56, true},
};

} // namespace

const qt_key_row* find_qt_key(int qt_key)
{
    const auto found = std::find_if(std::begin(qt_key_rows), std::end(qt_key_rows),
                                    [qt_key](const qt_key_row& row) { return row.qt_key == qt_key; });
    return found == std::end(qt_key_rows) ? nullptr : found;
}

std::optional<typed_key> typed_character_key(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
        return typed_key{std::uint8_t(4 + (c - u'a')), false};
    if (c >= u'A' && c <= u'Z')
        return typed_key{std::uint8_t(4 + (c - u'A')), true};
    if (c >= u'1' && c <= u'9')
        return typed_key{std::uint8_t(30 + (c - u'1')), false};
    if (c == u'0')
        return typed_key{39, false};
    for (const typed_row& row : typed_rows) {
        if (row.ch == c)
            return typed_key{row.code, row.shift};
    }
    return std::nullopt;
}
