#pragma once

#include "layouts/master_key_table.h"

#include <QObject>
#include <QString>

#include <cstdint>

// The key conversions of the four layouts. Every member is static, reads only the
// constant master tables and may be called from any thread; an instance exists only
// because some owners keep one as a child object.
//
// Each family has one implementation taking the layout code (0 US, 1 ISO, 2 JP,
// 3 KR; any other code answers "none") and thin per-layout names: the plain name
// for US, "_uk" for ISO, "_jp" for JP, "_kr" for KR.
//
// Out-of-range input never indexes anything; it gets the family's "none":
//   key number -> LED index, marquee step -> LED index, grid cell -> LED index: led_none
//   LED index -> key number, fw code -> key number: key_none
//   LED index -> arrow position, key number -> ripple position: pos_none
//   LED index -> ripple position, usage code -> ripple position: ripple_none (0)
//   key number -> fw code, Qt key -> fw code: fw_code_none (0)
//   typed character -> fw code: input_code_none (255)
class key_table : public QObject {
    Q_OBJECT

public:
    explicit key_table(QObject* parent = nullptr);

    // ---- one implementation per family --------------------------------------
    static int led_from_key(int layout, int key_number);
    static int key_from_led(int layout, int led);
    static int led_from_arrow(int layout, int row, int column);
    static int arrow_from_led(int layout, int led);
    static int led_from_ripple(int layout, int row, int column);
    static int ripple_from_led(int layout, int led);
    static int ripple_from_key(int layout, int key_number);
    static int led_from_marquee(int layout, int step);
    // The firmware's code of a key: its plain HID usage (the same code the
    // picture's hit test reports), so one code names a key in every command.
    static std::uint8_t fw_code_from_key(int layout, int key_number);
    // fw_code is one byte; a byte that travelled through a signed char (-128..-1)
    // is taken as the byte it was. Anything else outside 0..255 gives key_none.
    static int key_from_fw_code(int layout, int fw_code);

    // ---- key number -> LED index ---------------------------------------------
    static int key_count_to_table(int key_number) { return led_from_key(layout_us, key_number); }
    static int key_count_to_table_uk(int key_number) { return led_from_key(layout_iso, key_number); }
    static int key_count_to_table_jp(int key_number) { return led_from_key(layout_jp, key_number); }
    static int key_count_to_table_kr(int key_number) { return led_from_key(layout_kr, key_number); }

    // ---- LED index -> key number ---------------------------------------------
    static int key_table_to_count(int led) { return key_from_led(layout_us, led); }
    static int key_table_to_count_uk(int led) { return key_from_led(layout_iso, led); }
    static int key_table_to_count_jp(int led) { return key_from_led(layout_jp, led); }
    static int key_table_to_count_kr(int led) { return key_from_led(layout_kr, led); }

    // ---- arrow grid cell -> LED index ----------------------------------------
    static int key_arrow_to_table(int row, int column) { return led_from_arrow(layout_us, row, column); }
    static int key_arrow_to_table_uk(int row, int column) { return led_from_arrow(layout_iso, row, column); }
    static int key_arrow_to_table_jp(int row, int column) { return led_from_arrow(layout_jp, row, column); }
    static int key_arrow_to_table_kr(int row, int column) { return led_from_arrow(layout_kr, row, column); }

    // ---- LED index -> arrow position -----------------------------------------
    static int key_table_to_arrow(int led) { return arrow_from_led(layout_us, led); }
    static int key_table_to_arrow_uk(int led) { return arrow_from_led(layout_iso, led); }
    static int key_table_to_arrow_jp(int led) { return arrow_from_led(layout_jp, led); }
    static int key_table_to_arrow_kr(int led) { return arrow_from_led(layout_kr, led); }

    // ---- ripple grid cell -> LED index ---------------------------------------
    static int key_ripple_to_table(int row, int column) { return led_from_ripple(layout_us, row, column); }
    static int key_ripple_to_table_uk(int row, int column) { return led_from_ripple(layout_iso, row, column); }
    static int key_ripple_to_table_jp(int row, int column) { return led_from_ripple(layout_jp, row, column); }
    static int key_ripple_to_table_kr(int row, int column) { return led_from_ripple(layout_kr, row, column); }

    // ---- LED index -> ripple position ----------------------------------------
    static int key_table_to_ripple(int led) { return ripple_from_led(layout_us, led); }
    static int key_table_to_ripple_uk(int led) { return ripple_from_led(layout_iso, led); }
    static int key_table_to_ripple_jp(int led) { return ripple_from_led(layout_jp, led); }
    static int key_table_to_ripple_kr(int led) { return ripple_from_led(layout_kr, led); }

    // ---- key number -> ripple position ---------------------------------------
    static int key_count_to_ripple(int key_number) { return ripple_from_key(layout_us, key_number); }
    static int key_count_to_ripple_uk(int key_number) { return ripple_from_key(layout_iso, key_number); }
    static int key_count_to_ripple_jp(int key_number) { return ripple_from_key(layout_jp, key_number); }
    static int key_count_to_ripple_kr(int key_number) { return ripple_from_key(layout_kr, key_number); }

    // ---- marquee step -> LED index -------------------------------------------
    static int key_marquee_to_table(int step) { return led_from_marquee(layout_us, step); }
    static int key_marquee_to_table_uk(int step) { return led_from_marquee(layout_iso, step); }
    static int key_marquee_to_table_jp(int step) { return led_from_marquee(layout_jp, step); }
    static int key_marquee_to_table_kr(int step) { return led_from_marquee(layout_kr, step); }

    // ---- key number <-> fw code (the keyboard picture forwards to these) -----
    static std::uint8_t key_number_to_fw_code(int key_number) { return fw_code_from_key(layout_us, key_number); }
    static std::uint8_t key_number_to_fw_code_uk(int key_number) { return fw_code_from_key(layout_iso, key_number); }
    static std::uint8_t key_number_to_fw_code_jp(int key_number) { return fw_code_from_key(layout_jp, key_number); }
    static std::uint8_t key_number_to_fw_code_kr(int key_number) { return fw_code_from_key(layout_kr, key_number); }
    static int key_fw_code_to_number(int fw_code) { return key_from_fw_code(layout_us, fw_code); }
    static int key_fw_code_to_number_uk(int fw_code) { return key_from_fw_code(layout_iso, fw_code); }
    static int key_fw_code_to_number_jp(int fw_code) { return key_from_fw_code(layout_jp, fw_code); }
    static int key_fw_code_to_number_kr(int fw_code) { return key_from_fw_code(layout_kr, fw_code); }

    // ---- keyboard input, one table for every layout --------------------------
    // The ripple cell of the US key with that usage code (companion key presses);
    // ripple_none for a code no US key has.
    static int key_fw_code_to_ripple(int usage_code);
    // Qt::Key value of a recorded key event -> fw code; fw_code_none if unknown.
    static std::uint8_t char_key(int qt_key);
    // Qt::Key value -> label of a recorded step; empty if unknown.
    static QString key_press_to_string(int qt_key);
    // One character of a text macro -> fw code of the key that types it, with
    // Shift held where key_string_needs_shift says so; input_code_none if no
    // key types it.
    static std::uint8_t key_string_to_fw_code(const QString& ch);
    static bool key_string_needs_shift(const QString& ch);
};
