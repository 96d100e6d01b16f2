/*
 * Maps a released Qt key to a field name and a HID usage. Digits, letters and F1 to F12 lie in
 * runs, so their usage is computed by offset and they have no row; other keys are looked up in
 * capture_rows. The ranges are tested first, and a key found in neither gives nullopt.
 */
#include "macros/text_capture_table.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int S = 0x01000000;  // Qt::Key_Escape; the special keys count from it

struct capture_row
{
    int qt_key;
    const char* name;
    quint8 usage;
};

// Qt reports AltGr where Windows reports the right Alt key; it captures as Alt
// with the right Alt's usage.
const capture_row capture_rows[] = {
    { 0x20, "Space", 0x2C }, { 0x27, "'", 0x34 }, { 0x2A, "*", 0x55 }, { 0x2C, ",", 0x36 },
    { 0x2D, "-", 0x2D }, { 0x2E, ".", 0x37 }, { 0x2F, "/", 0x38 }, { 0x3B, ";", 0x33 },
    { 0x3D, "=", 0x2E }, { 0x5B, "[", 0x2F }, { 0x5C, "\\", 0x31 }, { 0x5D, "]", 0x30 },
    { 0x60, "`", 0x35 },
    { S + 0x00, "Esc", 0x29 }, { S + 0x01, "Tab", 0x2B }, { S + 0x03, "Backspace", 0x2A },
    { S + 0x04, "Enter", 0x28 }, { S + 0x05, "Enter", 0x58 }, { S + 0x06, "Insert", 0x49 },
    { S + 0x07, "Delete", 0x4C }, { S + 0x08, "Pause", 0x48 }, { S + 0x09, "PrtScr", 0x46 },
    { S + 0x10, "Home", 0x4A }, { S + 0x11, "End", 0x4D }, { S + 0x12, "Left", 0x50 },
    { S + 0x13, "Up", 0x52 }, { S + 0x14, "Right", 0x4F }, { S + 0x15, "Down", 0x51 },
    { S + 0x16, "PageUp", 0x4B }, { S + 0x17, "PageDown", 0x4E },
    { S + 0x20, "Shift", 0xE1 }, { S + 0x21, "Ctrl", 0xE0 }, { S + 0x23, "Alt", 0xE2 },
    { S + 0x24, "Caps", 0x39 }, { S + 0x25, "Num", 0x53 }, { S + 0x26, "Scroll", 0x47 },
    { S + 0x1103, "Alt", 0xE6 },
};

constexpr int first_function_key = S + 0x30;  // F1
constexpr int function_key_count = 12;
constexpr quint8 f1_usage = 0x3A;

} // namespace

std::optional<captured_key> capture_text_key(int qt_key, const QString& event_text)
{
    // HID places 0 after 9, at 0x27, so it stands outside the run below.
    if (qt_key == '0')
        return captured_key { event_text, 0x27 };
    // '7' gives 0x1E + 6 = 0x24. A keypad digit carries the same Qt key, so it gets this usage
    // too.
    if (qt_key >= '1' && qt_key <= '9')
        return captured_key { event_text, quint8(0x1E + (qt_key - '1')) };
    // Qt reports the capital's code with or without Shift, so one range serves both: C gives 0x04
    // + 2 = 0x06, and event_text keeps the case.
    if (qt_key >= 'A' && qt_key <= 'Z')
        return captured_key { event_text, quint8(0x04 + (qt_key - 'A')) };
    // F5 has n = 4 and gives 0x3A + 4 = 0x3E; F13 lies past the range and has no row.
    if (qt_key >= first_function_key && qt_key < first_function_key + function_key_count) {
        const int n = qt_key - first_function_key;
        return captured_key { QStringLiteral("F%1").arg(n + 1), quint8(f1_usage + n) };
    }
    const auto found = std::find_if(std::begin(capture_rows), std::end(capture_rows),
                                    [qt_key](const capture_row& row) { return row.qt_key == qt_key; });
    if (found == std::end(capture_rows))
        return std::nullopt;
    return captured_key { QString::fromLatin1(found->name), found->usage };
}
