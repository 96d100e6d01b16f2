#pragma once

#include <QChar>

#include <cstdint>
#include <optional>

// What the operating system reports about a typed key or character, turned into
// the keyboard's codes. One table for every layout: the macro recorder and the text
// macro editor send US usage codes whatever the board.

struct qt_key_row {
    int qt_key;            // Qt::Key value
    std::uint8_t fw_code;  // plain HID usage code; 0 where the key is only named
    const char* name;      // label of a recorded step; "" where the recorder shows the event's text
};

// The row of a Qt::Key value, or nullptr.
const qt_key_row* find_qt_key(int qt_key);

// How one character of a text macro is typed: the usage code of its key and
// whether Shift is held with it, as on a US keyboard.
struct typed_key {
    std::uint8_t code;
    bool shift;
};

// The key of one typed character of a text macro; nothing for a character
// no key types (accented letters, other scripts, line breaks).
std::optional<typed_key> typed_character_key(QChar ch);
