#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Which key a released key stands for when the user captures a Single Key
// assignment: the HID usage the key shall produce and the name the page shows
// and stores. Keys that no row knows are not captured.
struct captured_key
{
    std::uint8_t usage = 0;
    QString name;
};

// Which of a pair of keys the platform reported (left or right Shift, Ctrl, Alt).
enum class key_side { unknown, left, right };

struct released_key
{
    int qt_key = 0;
    bool keypad = false;             // the key is on the numeric keypad
    key_side side = key_side::unknown;
    QString text;                    // the text the key typed
};

std::optional<captured_key> capture_key(const released_key& key);

// The side of a modifier from the X keysym Qt reports as its native virtual
// key on Linux (Shift_L/R, Control_L/R, Alt_L/R); unknown for anything else.
key_side side_from_keysym(quint32 keysym);
