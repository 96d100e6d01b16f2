#pragma once

#include <cstdint>

// The six identities of every key of the four physical layouts. Every key
// conversion of the program is a projection of these tables, so they are the one
// place where a key's numbers are written down.

enum keyboard_layout { layout_us = 0, layout_iso = 1, layout_jp = 2, layout_kr = 3 };
constexpr int layout_count = 4;

// "None" values. Each conversion family answers with the one its callers test for.
constexpr int key_none = 300;              // no key number (hit tests, conversions, picked key)
constexpr std::uint8_t fw_code_none = 0;   // key number to fw code, Qt key to fw code
constexpr std::uint8_t input_code_none = 255;  // hit test and typed character: no code
constexpr int led_none = 999;              // every conversion that answers an LED index
constexpr int pos_none = 999;              // arrow position; ripple position from a key number
constexpr int ripple_none = 0;             // ripple position from an LED index or usage code
constexpr int step_none = -1;              // an extra part has no marquee step

constexpr int grid_rows = 6;
constexpr int max_grid_columns = 22;       // JP's ripple grid; the others have 21
constexpr int led_count = 128;

// One swatch of the keyboard picture. A key has an LED, a place on both grids and a
// marquee step; an extra part (a further swatch of a key drawn in several pieces)
// has none of those and names its main key instead.
struct master_key_row {
    int key_number;
    const char* caption;       // UTF-8 caption on the picture; "" where the picture shows none
    std::uint8_t fw_code;      // code in the firmware's remap and macro commands; 0 = none
    std::uint8_t usage_code;   // HID usage the picture's hit test reports; 255 = none
    int led;                   // 0..127, led_none for an extra part
    int arrow;                 // row * 100 + column on the arrow grid, pos_none
    int ripple;                // row * 100 + column on the ripple grid, pos_none
    int marquee_step;          // place on the serpentine path, step_none
    int main_key;              // the key an extra part lights with; key_none for a key

    bool is_key() const { return main_key == key_none; }
};

// A layout's rows, indexed by key number (rows[k].key_number == k).
struct master_key_table {
    const master_key_row* rows = nullptr;
    int size = 0;

    const master_key_row* begin() const { return rows; }
    const master_key_row* end() const { return rows + size; }
    bool contains(int key_number) const { return key_number >= 0 && key_number < size; }
    const master_key_row& operator[](int key_number) const { return rows[key_number]; }
};

// The table of a layout code; an empty table for a code outside 0..3.
master_key_table master_table(int layout);

// Keys with an LED: US 108, ISO 109, JP 112, KR 110; 0 for an unknown layout.
int key_count(int layout);

// Columns of the ripple grid: 22 for JP, 21 otherwise.
int ripple_columns(int layout);
