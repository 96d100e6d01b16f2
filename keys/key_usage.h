/*
 * Builds usage codes at compile time, as single bytes that a key sequence can hold. Letters,
 * digits and function keys come from small formulas because their codes run without gaps; other
 * keys are written out. The formulas don't check their argument, so callers have to stay within
 * the range of each.
 */
#pragma once

#include <cstdint>

// Keyboard-page HID usage codes by name, for the tables of function and game
// key sequences, plus the keyboard's own media, system, browser and
// application codes (0xE9..0xFC), which its firmware plays like keys.
namespace key_usage {

// Takes capitals only: 'C' gives 0x04 + 2 = 0x06, but 'a' would give 0x24, which is the digit 7.
constexpr std::uint8_t letter(char c) { return static_cast<std::uint8_t>(0x04 + (c - 'A')); }
// 1..9 are 0x1E..0x26 and 0 follows 9.
constexpr std::uint8_t digit(int d) { return static_cast<std::uint8_t>(d == 0 ? 0x27 : 0x1D + d); }
// Holds for 1 to 12: F12 is 0x39 + 12 = 0x45, and 13 would already give PrtSc.
constexpr std::uint8_t function_key(int n) { return static_cast<std::uint8_t>(0x39 + n); }

constexpr std::uint8_t A = letter('A'), B = letter('B'), C = letter('C'), D = letter('D'),
                       E = letter('E'), F = letter('F'), G = letter('G'), H = letter('H'),
                       I = letter('I'), J = letter('J'), K = letter('K'), L = letter('L'),
                       M = letter('M'), N = letter('N'), O = letter('O'), P = letter('P'),
                       Q = letter('Q'), R = letter('R'), S = letter('S'), T = letter('T'),
                       U = letter('U'), V = letter('V'), W = letter('W'), X = letter('X'),
                       Y = letter('Y'), Z = letter('Z');

constexpr std::uint8_t D0 = digit(0), D1 = digit(1), D2 = digit(2), D3 = digit(3),
                       D4 = digit(4), D5 = digit(5), D6 = digit(6), D7 = digit(7),
                       D8 = digit(8), D9 = digit(9);

constexpr std::uint8_t F1 = function_key(1), F2 = function_key(2), F3 = function_key(3),
                       F4 = function_key(4), F5 = function_key(5), F6 = function_key(6),
                       F7 = function_key(7), F8 = function_key(8), F9 = function_key(9),
                       F10 = function_key(10), F11 = function_key(11), F12 = function_key(12);

constexpr std::uint8_t Enter = 0x28, Esc = 0x29, Backspace = 0x2A, Tab = 0x2B, Space = 0x2C,
                       Minus = 0x2D, Equals = 0x2E, Backslash = 0x31, Grave = 0x35,
                       Comma = 0x36, Period = 0x37, Slash = 0x38, PrtSc = 0x46, Pause = 0x48;

constexpr std::uint8_t Right = 0x4F, Left = 0x50, Down = 0x51, Up = 0x52;

// Keypad digits have codes apart from the main row: KP4 is 0x5C, D4 is 0x21.
constexpr std::uint8_t NumLock = 0x53, KPMinus = 0x56, KPPlus = 0x57, KP4 = 0x5C, KP5 = 0x5D,
                       KP6 = 0x5E, KP7 = 0x5F, KP8 = 0x60, KP9 = 0x61;

// Modifiers are whole codes here, not bits of a mask, so they take a place in a sequence like a
// letter.
constexpr std::uint8_t LCtrl = 0xE0, LShift = 0xE1, LAlt = 0xE2, LGUI = 0xE3, RCtrl = 0xE4,
                       RShift = 0xE5;

// The range of the keyboard's own codes.
constexpr std::uint8_t first_device_code = 0xE9;
// Inclusive, so the range holds 20 codes.
constexpr std::uint8_t last_device_code = 0xFC;

} // namespace key_usage
