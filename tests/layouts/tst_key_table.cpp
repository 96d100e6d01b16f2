// The master key tables and their conversions, checked as properties over all four
// layouts (every round trip, no LED, cell or step used twice, the counts and row
// shapes of each board) plus the single cases worth naming.

#include "layouts/key_table.h"

#include <QSet>
#include <QtTest>

#include <climits>

namespace {

// Expected figures of one board, against which the table properties are checked.
struct layout_shape {
    const char* name;
    int layout;
    // Counts the table's rows, including the extra parts that belong to another key; keys leaves
    // those out. US has 111 rows and 108 keys, so three extra parts.
    int swatches;
    int keys;
    // Number of rows with a firmware code. Extra parts count too when they have one, as the upper
    // Enter part on ISO does.
    int fw_codes;
    // Number of keys in each arrow grid row. The lengths must add up to keys, because the marquee
    // test walks them: for US, 20 + 21 + 21 + 16 + 17 + 13 = 108.
    std::array<int, grid_rows> arrow_row_lengths;
    // Columns without a key in each ripple grid row. Grid size less these gaps must equal keys:
    // for US, 6 * 21 - 18 = 108, and for JP with its 22 columns, 6 * 22 - 20 = 112.
    std::array<QSet<int>, grid_rows> empty_ripple_cells;
};

QSet<int> cells(std::initializer_list<int> list)
{
    return QSet<int>(list.begin(), list.end());
}

// Figures of each physical board, written down independently of the tables.
const layout_shape shapes[] = {
    {"US", layout_us, 111, 108, 102, {20, 21, 21, 16, 17, 13},
     {cells({0}), {}, {}, cells({13, 14, 15, 16, 20}), cells({12, 13, 14, 16}), cells({3, 4, 6, 7, 8, 9, 18, 20})}},
    {"ISO", layout_iso, 113, 109, 104, {20, 21, 20, 17, 18, 13},
     {cells({0}), {}, cells({13}), cells({14, 15, 16, 20}), cells({13, 14, 16}), cells({3, 4, 6, 7, 8, 9, 18, 20})}},
    {"JP", layout_jp, 116, 112, 107, {20, 22, 20, 17, 18, 15},
     {cells({0, 21}), {}, cells({13, 21}), cells({14, 15, 16, 20, 21}), cells({13, 14, 16, 21}),
      cells({4, 6, 7, 8, 18, 20, 21})}},
    {"KR", layout_kr, 113, 110, 104, {20, 21, 21, 16, 17, 15},
     {cells({0}), {}, {}, cells({13, 14, 15, 16, 20}), cells({12, 13, 14, 16}), cells({4, 6, 7, 8, 18, 20})}},
};

// Uses the layout constant as the array index without a bounds check. The entries of shapes must
// therefore stay in the numeric order of the constants, and callers may pass only the layouts that
// layout_data() hands out.
const layout_shape& shape_of(int layout)
{
    return shapes[layout];
}

} // namespace

// The slots fed by layout_data() check whole tables through the functions that take a layout
// argument. The named cases pin single values through the per-board functions, such as
// key_count_to_table_uk(). Nothing is kept between slots, since each one asks for the table again.
class tst_key_table : public QObject {
    Q_OBJECT

    // One data row per layout, for the properties every table keeps.
    static void layout_data();

private slots:
    // Qt Test finds a test's data by the slot name plus _data, so every property test needs its
    // own wrapper around the shared rows. Renaming a test means renaming its wrapper as well.
    void tables_are_indexed_by_key_number_data() { layout_data(); }
    void tables_are_indexed_by_key_number();
    void key_and_led_round_trip_data() { layout_data(); }
    void key_and_led_round_trip();
    void arrow_grid_data() { layout_data(); }
    void arrow_grid();
    void ripple_grid_data() { layout_data(); }
    void ripple_grid();
    void marquee_is_a_serpentine_over_the_arrow_grid_data() { layout_data(); }
    void marquee_is_a_serpentine_over_the_arrow_grid();
    void fw_codes_round_trip_data() { layout_data(); }
    void fw_codes_round_trip();
    void extra_parts_have_no_identity_of_their_own_data() { layout_data(); }
    void extra_parts_have_no_identity_of_their_own();
    void shared_keys_keep_led_and_fw_code_data() { layout_data(); }
    void shared_keys_keep_led_and_fw_code();
    void bad_input_gives_none_data() { layout_data(); }
    void bad_input_gives_none();

    void twin_keys_carry_their_own_plain_code_data();
    void twin_keys_carry_their_own_plain_code();
    void us_main_block_leds_follow_the_matrix();
    void unknown_layout_gives_none();
    void named_cases_data();
    void named_cases();
};

void tst_key_table::layout_data()
{
    QTest::addColumn<int>("layout");
    // The rows come from shapes, so an entry added there is run through each property that uses
    // layout_data().
    for (const layout_shape& shape : shapes)
        QTest::newRow(shape.name) << shape.layout;
}

// Proves that a key number is also the row's index. Other tests and lookups such as
// master_table(layout)[key] rest on this, so a row inserted in the middle of a table must shift
// the numbers after it.
void tst_key_table::tables_are_indexed_by_key_number()
{
    QFETCH(int, layout);
    const master_key_table table = master_table(layout);
    QCOMPARE(table.size, shape_of(layout).swatches);
    QCOMPARE(key_count(layout), shape_of(layout).keys);
    for (int k = 0; k < table.size; ++k)
        QCOMPARE(table[k].key_number, k);
}

// Goes from key to LED and back for the real keys and collects the LEDs met, then goes through the
// LED range from the other side.
void tst_key_table::key_and_led_round_trip()
{
    QFETCH(int, layout);
    QSet<int> leds;
    for (const master_key_row& row : master_table(layout)) {
        if (!row.is_key())
            continue;
        const int led = key_table::led_from_key(layout, row.key_number);
        // The range is checked before the reverse lookup, so a stray LED is reported with the key
        // number it came from.
        QVERIFY2(led >= 0 && led < led_count, qPrintable(QString::number(row.key_number)));
        QVERIFY2(!leds.contains(led), qPrintable(QStringLiteral("LED %1 used twice").arg(led)));
        leds.insert(led);
        QCOMPARE(key_table::key_from_led(layout, led), row.key_number);
    }
    // LEDs that no key claimed must lead to no key. US LED 109 is one: it is missing from the set,
    // so the lookup has to give key_none.
    for (int led = 0; led < led_count; ++led) {
        const int key = key_table::key_from_led(layout, led);
        QCOMPARE(key != key_none, leds.contains(led));
    }
}

void tst_key_table::arrow_grid()
{
    QFETCH(int, layout);
    const layout_shape& shape = shape_of(layout);
    // The column loop starts at -1 and ends on max_grid_columns itself, so it also probes outside
    // the grid on both sides. A row of length 20 is occupied in columns 0 to 19.
    for (int row = 0; row < grid_rows; ++row) {
        // A row's keys sit in consecutive columns from 0; every cell past them is empty.
        for (int column = -1; column <= max_grid_columns; ++column) {
            const int led = key_table::led_from_arrow(layout, row, column);
            const bool occupied = column >= 0 && column < shape.arrow_row_lengths[row];
            QCOMPARE(led != led_none, occupied);
            // A position is packed as row * 100 + column. US LED 51 is in row 2, column 13, which
            // gives 213.
            if (occupied)
                QCOMPARE(key_table::arrow_from_led(layout, led), row * 100 + column);
        }
    }
    // The loop above starts from the cells and would not notice a key that has no cell. This one
    // starts from the keys and compares the table's own arrow field with the lookup.
    for (const master_key_row& row : master_table(layout)) {
        if (row.is_key())
            QCOMPARE(key_table::arrow_from_led(layout, row.led), row.arrow);
    }
}

void tst_key_table::ripple_grid()
{
    QFETCH(int, layout);
    const layout_shape& shape = shape_of(layout);
    // The width is spelled out here so that ripple_columns() is checked against a separate figure.
    // On JP the extra column 21 is filled in row 1 only, by the keypad minus.
    const int width = layout == layout_jp ? 22 : 21;
    QCOMPARE(ripple_columns(layout), width);
    int occupied_cells = 0;
    for (int row = 0; row < grid_rows; ++row) {
        for (int column = -1; column <= max_grid_columns; ++column) {
            const int led = key_table::led_from_ripple(layout, row, column);
            const bool on_grid = column >= 0 && column < width;
            // Ripple rows have gaps in the middle, unlike arrow rows, so a length is not enough
            // and the set of empty columns decides. The on_grid part is needed because columns off
            // the grid are not listed in the set: US column 21 would otherwise count as occupied.
            const bool occupied = on_grid && !shape.empty_ripple_cells[row].contains(column);
            QCOMPARE(led != led_none, occupied);
            if (!occupied)
                continue;
            ++occupied_cells;
            QCOMPARE(key_table::ripple_from_led(layout, led), row * 100 + column);
        }
    }
    // Each occupied cell was just shown to come back from its LED, so no LED fills two cells. With
    // the totals equal as well, each key has exactly one cell.
    QCOMPARE(occupied_cells, shape.keys);
    // The cell can be reached straight from the key number or by way of the LED, and both routes
    // must agree.
    for (const master_key_row& row : master_table(layout)) {
        if (row.is_key())
            QCOMPARE(key_table::ripple_from_key(layout, row.key_number),
                     key_table::ripple_from_led(layout, row.led));
    }
}

// Rebuilds the marquee order from the arrow rows. Steps run left to right in even rows and right
// to left in odd ones, and the count goes on from row to row. On US, row 0 takes steps 0 to 19,
// then row 1 takes steps 20 to 40, starting at its column 20 and ending at column 0.
void tst_key_table::marquee_is_a_serpentine_over_the_arrow_grid()
{
    QFETCH(int, layout);
    const int steps = shape_of(layout).keys;
    QSet<int> leds;
    int step = 0;
    for (int row = 0; row < grid_rows; ++row) {
        const int length = shape_of(layout).arrow_row_lengths[row];
        for (int i = 0; i < length; ++i, ++step) {
            // US step 32 is i = 12 in row 1, which has 21 keys, so the column is 21 - 1 - 12 = 8.
            const int column = row % 2 == 0 ? i : length - 1 - i;
            const int led = key_table::led_from_marquee(layout, step);
            QCOMPARE(led, key_table::led_from_arrow(layout, row, column));
            QVERIFY(!leds.contains(led));
            leds.insert(led);
            // The table also stores the step with the key, so the reverse direction is checked by
            // going from the LED to its row.
            QCOMPARE(master_table(layout)[key_table::key_from_led(layout, led)].marquee_step, step);
        }
    }
    // The walk must use up all keys. Steps are numbered from 0, so the key count itself is the
    // first step past the end.
    QCOMPARE(step, steps);
    QCOMPARE(key_table::led_from_marquee(layout, steps), led_none);
}

// Checks codes from both ends: each row that has a code must be found again by it, and each byte
// value that finds a key must be that key's own code.
void tst_key_table::fw_codes_round_trip()
{
    QFETCH(int, layout);
    int codes = 0;
    for (const master_key_row& row : master_table(layout)) {
        const std::uint8_t code = key_table::fw_code_from_key(layout, row.key_number);
        // Some keys have no firmware code, for example Win and Fn on the US board, and take no
        // part in the round trip.
        if (code == fw_code_none)
            continue;
        // Extra parts are counted too, which is why this loop does not skip them the way the LED
        // test does.
        ++codes;
        QCOMPARE(key_table::key_from_fw_code(layout, code), row.key_number);
        // A key's firmware code is the code its hit area reports.
        if (row.is_key())
            QCOMPARE(code, row.usage_code);
    }
    QCOMPARE(codes, shape_of(layout).fw_codes);
    // Codes without a key are fine here. A key has one code, so this also rules out two codes that
    // lead to the same key.
    for (int code = 0; code < 256; ++code) {
        const int key = key_table::key_from_fw_code(layout, code);
        if (key != key_none)
            QCOMPARE(int(key_table::fw_code_from_key(layout, key)), code);
    }
}

// An extra part is a row that belongs to another key, such as the upper part of the ISO Enter. It
// must have no LED, grid cell, marquee step or usage code. Its firmware code is left out of the
// check because it may have one: the ISO part reports 49.
void tst_key_table::extra_parts_have_no_identity_of_their_own()
{
    QFETCH(int, layout);
    for (const master_key_row& row : master_table(layout)) {
        if (row.is_key())
            continue;
        QCOMPARE(key_table::led_from_key(layout, row.key_number), led_none);
        QCOMPARE(key_table::ripple_from_key(layout, row.key_number), pos_none);
        QCOMPARE(row.arrow, pos_none);
        QCOMPARE(row.marquee_step, step_none);
        QCOMPARE(row.usage_code, input_code_none);
        // The main key must be a real key and not another extra part, so following main_key once
        // is enough.
        QVERIFY(master_table(layout)[row.main_key].is_key());
    }
}

// A key that exists on US and on this board must light the same LED on both. Keys are matched by
// firmware code because key numbers shift between boards: left Shift is 54 on US and 55 on ISO.
void tst_key_table::shared_keys_keep_led_and_fw_code()
{
    QFETCH(int, layout);
    for (const master_key_row& row : master_table(layout)) {
        const int us_key = key_table::key_from_fw_code(layout_us, row.fw_code);
        // Skips rows without an LED and keys with no US counterpart. It also keeps key_none from
        // being used as an index into the US table below.
        if (!row.is_key() || row.fw_code == fw_code_none || us_key == key_none)
            continue;
        QCOMPARE(row.led, master_table(layout_us)[us_key].led);
    }
}

void tst_key_table::bad_input_gives_none()
{
    QFETCH(int, layout);
    // The table's size is the first key number past the end, so an off-by-one in the bounds check
    // shows up here.
    for (int bad : {-1, INT_MIN, INT_MAX, 300, 1000, master_table(layout).size}) {
        QCOMPARE(key_table::led_from_key(layout, bad), led_none);
        QCOMPARE(key_table::ripple_from_key(layout, bad), pos_none);
        QCOMPARE(key_table::fw_code_from_key(layout, bad), fw_code_none);
    }
    for (int bad : {-1, INT_MIN, INT_MAX, led_count, 300, 1000}) {
        QCOMPARE(key_table::key_from_led(layout, bad), key_none);
        QCOMPARE(key_table::arrow_from_led(layout, bad), pos_none);
        QCOMPARE(key_table::ripple_from_led(layout, bad), ripple_none);
        QCOMPARE(key_table::led_from_marquee(layout, bad), led_none);
    }
    // Each bad value is tried as row and as column while the other coordinate stays valid. Row 1
    // is used because it has no gaps in either grid.
    for (int bad : {-1, INT_MIN, INT_MAX, max_grid_columns, 300}) {
        QCOMPARE(key_table::led_from_arrow(layout, bad, 0), led_none);
        QCOMPARE(key_table::led_from_arrow(layout, 1, bad), led_none);
        QCOMPARE(key_table::led_from_ripple(layout, bad, 1), led_none);
        QCOMPARE(key_table::led_from_ripple(layout, 1, bad), led_none);
    }
    // Codes from -128 to -1 are missing on purpose. A code may arrive through a signed char, where
    // -32 stands for 224, so negative values in that range can name a key.
    for (int bad : {INT_MIN, -129, 256, 300, INT_MAX})
        QCOMPARE(key_table::key_from_fw_code(layout, bad), key_none);
    QCOMPARE(key_table::key_from_fw_code(layout, fw_code_none), key_none);
}

void tst_key_table::twin_keys_carry_their_own_plain_code_data()
{
    QTest::addColumn<int>("layout");
    // The order must match plain[] in the test, which pairs the two lists by index. A value of -1
    // marks a key the board lacks.
    QTest::addColumn<QVector<int>>("keys");
    // left Shift, right Shift, left Ctrl, right Ctrl, left Alt, right Alt, Left, Right
    QTest::newRow("US") << int(layout_us) << QVector<int>{54, 65, 66, 73, 68, 70, 84, 86};
    QTest::newRow("ISO") << int(layout_iso) << QVector<int>{55, 67, 68, 75, 70, 72, 86, 88};
    QTest::newRow("JP") << int(layout_jp) << QVector<int>{56, 68, 69, 78, 71, -1, 89, 91};
    QTest::newRow("KR") << int(layout_kr) << QVector<int>{54, 65, 66, 75, 68, 72, 86, 88};
}

// Left and right modifiers, and the Left and Right arrows, must each have a code of their own. The
// code is checked from key to code, from code to key and in the usage_code field, so a pair
// sharing one code would fail on at least one side.
void tst_key_table::twin_keys_carry_their_own_plain_code()
{
    QFETCH(int, layout);
    QFETCH(QVector<int>, keys);
    const int plain[] = {225, 229, 224, 228, 226, 230, 80, 79};
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i] < 0) {  // JP has no right Alt
            QCOMPARE(key_table::key_from_fw_code(layout, plain[i]), key_none);
            continue;
        }
        QCOMPARE(int(key_table::fw_code_from_key(layout, keys[i])), plain[i]);
        QCOMPARE(key_table::key_from_fw_code(layout, plain[i]), keys[i]);
        QCOMPARE(int(master_table(layout)[keys[i]].usage_code), plain[i]);
    }
    // Up and Down keep their codes too.
    QCOMPARE(int(key_table::fw_code_from_key(layout, key_table::key_from_fw_code(layout, 82))), 82);
    QCOMPARE(int(key_table::fw_code_from_key(layout, key_table::key_from_fw_code(layout, 81))), 81);
}

void tst_key_table::us_main_block_leds_follow_the_matrix()
{
    // The number, Tab, Caps Lock and Shift rows share matrix rows: key j of
    // keyboard row R sits at 8 * (j / 2) + 2 * (R - 1) + j % 2.
    const int first_key[] = {13, 27, 41, 54};
    // The four ranges join up without a gap, from key 13 to key 65, and hold 14, 14, 13 and 12
    // keys.
    const int last_key[] = {26, 40, 53, 65};
    // Each block of eight LEDs holds two neighbouring keys from each of the four rows. The first
    // block has 0 and 1 for the number row, 2 and 3 for Tab, 4 and 5 for Caps Lock, 6 and 7 for
    // Shift.
    for (int r = 1; r <= 4; ++r) {
        for (int k = first_key[r - 1]; k <= last_key[r - 1]; ++k) {
            const int j = k - first_key[r - 1];
            // Key 40 is in row 2 with j = 13, so its LED is 8 * 6 + 2 + 1 = 51. The integer
            // division matters: it keeps the two keys of a pair in the same block.
            QCOMPARE(key_table::key_count_to_table(k), 8 * (j / 2) + 2 * (r - 1) + j % 2);
        }
    }
}

// The other arguments are ones that a real layout accepts, such as LED 96 and code 41 for Esc, so
// a none result can come only from the layout. The value 4 is the first one past the four layouts.
void tst_key_table::unknown_layout_gives_none()
{
    for (int layout : {-1, 4, 99}) {
        QCOMPARE(master_table(layout).size, 0);
        QCOMPARE(key_count(layout), 0);
        QCOMPARE(key_table::led_from_key(layout, 0), led_none);
        QCOMPARE(key_table::key_from_led(layout, 96), key_none);
        QCOMPARE(key_table::led_from_arrow(layout, 1, 0), led_none);
        QCOMPARE(key_table::led_from_ripple(layout, 1, 0), led_none);
        QCOMPARE(key_table::led_from_marquee(layout, 0), led_none);
        QCOMPARE(key_table::fw_code_from_key(layout, 0), fw_code_none);
        QCOMPARE(key_table::key_from_fw_code(layout, 41), key_none);
    }
}

void tst_key_table::named_cases_data()
{
    // The lookups run while the rows are built, and named_cases() merely compares the two stored
    // numbers. A failing row is identified by its name alone, so the name has to say which board
    // and input it covers.
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    using kt = key_table;

    // key numbers and LED indices
    QTest::newRow("US 40 is backslash, LED 51") << kt::key_count_to_table(40) << 51;
    // Key numbers mean different things on each board: 40 is the backslash on US but the upper
    // part of Enter on ISO.
    QTest::newRow("ISO 40 upper Enter part has no LED") << kt::key_count_to_table_uk(40) << led_none;
    QTest::newRow("JP 41 upper Enter part has no LED") << kt::key_count_to_table_jp(41) << led_none;
    QTest::newRow("US part above Esc has no LED") << kt::key_count_to_table(104) << led_none;
    QTest::newRow("JP part above Esc has no LED") << kt::key_count_to_table_jp(109) << led_none;
    QTest::newRow("US key number none") << kt::key_count_to_table(300) << led_none;
    // LED 51 lights the US backslash. ISO and JP have no key there, while KR keeps it as key 40.
    QTest::newRow("ISO LED 51 no key") << kt::key_table_to_count_uk(51) << key_none;
    QTest::newRow("JP LED 51 no key") << kt::key_table_to_count_jp(51) << key_none;
    QTest::newRow("KR LED 51 backslash") << kt::key_table_to_count_kr(51) << 40;
    QTest::newRow("ISO LED 116 extra key 1") << kt::key_table_to_count_uk(116) << 108;
    QTest::newRow("ISO LED 125 extra key 2") << kt::key_table_to_count_uk(125) << 109;
    QTest::newRow("US LED 109 no key") << kt::key_table_to_count(109) << key_none;
    QTest::newRow("US LED 110 no key") << kt::key_table_to_count(110) << key_none;
    QTest::newRow("JP LED 109 Muhenkan") << kt::key_table_to_count_jp(109) << 72;
    QTest::newRow("JP LED 110 Henkan") << kt::key_table_to_count_jp(110) << 74;
    QTest::newRow("JP LED 94 (US right Alt) no key") << kt::key_table_to_count_jp(94) << key_none;
    QTest::newRow("ISO non-US hash LED") << kt::key_count_to_table_uk(53) << 111;
    QTest::newRow("ISO non-US backslash LED") << kt::key_count_to_table_uk(56) << 53;
    QTest::newRow("KR Hanja LED") << kt::key_count_to_table_kr(69) << 89;
    QTest::newRow("KR Han/Yeong LED") << kt::key_count_to_table_kr(71) << 101;
    QTest::newRow("LED 96 is Esc") << kt::key_table_to_count(96) << 0;

    // arrow grid
    QTest::newRow("arrow (1,0) key left of 1") << kt::key_arrow_to_table(1, 0) << 0;
    // Row 3 has 16 keys on US, so column 15 is its last and 16 is the first empty cell.
    QTest::newRow("arrow (3,16) empty") << kt::key_arrow_to_table(3, 16) << led_none;
    QTest::newRow("arrow of LED 0") << kt::key_table_to_arrow(0) << 100;
    QTest::newRow("arrow of LED 51 US") << kt::key_table_to_arrow(51) << 213;
    QTest::newRow("arrow of LED 51 ISO") << kt::key_table_to_arrow_uk(51) << pos_none;
    QTest::newRow("arrow of Esc") << kt::key_table_to_arrow(96) << 0;
    // Arrow rows are packed without gaps. ISO has no key on LED 51, so Delete moves up to column
    // 13, the place the backslash has on US.
    QTest::newRow("ISO arrow of Delete") << kt::key_table_to_arrow_uk(58) << 213;
    QTest::newRow("JP arrow of Henkan") << kt::key_table_to_arrow_jp(110) << 505;

    // ripple grid
    QTest::newRow("ripple KR (0,0) empty") << kt::key_ripple_to_table_kr(0, 0) << led_none;
    QTest::newRow("ripple US (0,0) empty") << kt::key_ripple_to_table(0, 0) << led_none;
    QTest::newRow("ripple US (1,0) LED 0") << kt::key_ripple_to_table(1, 0) << 0;
    QTest::newRow("ripple KR (1,0) LED 0") << kt::key_ripple_to_table_kr(1, 0) << 0;
    // Position 1 means row 0, column 1: the ripple grid leaves its first corner cell empty, while
    // the arrow grid puts Esc at column 0.
    QTest::newRow("ripple of Esc") << kt::key_table_to_ripple(96) << 1;
    QTest::newRow("ripple of LED 0") << kt::key_table_to_ripple(0) << 100;
    QTest::newRow("ISO ripple of Enter") << kt::key_count_to_ripple_uk(54) << 313;
    QTest::newRow("ISO ripple of left Shift") << kt::key_count_to_ripple_uk(55) << 400;
    QTest::newRow("KR ripple of left Shift") << kt::key_count_to_ripple_kr(54) << 400;
    QTest::newRow("KR ripple of Han/Yeong") << kt::key_count_to_ripple_kr(71) << 509;
    QTest::newRow("ISO ripple of upper Enter part") << kt::key_count_to_ripple_uk(40) << pos_none;
    QTest::newRow("JP ripple (1,21) keypad minus") << kt::key_ripple_to_table_jp(1, 21) << 81;
    // The same cell is the keypad minus on JP, but US has only columns 0 to 20.
    QTest::newRow("US ripple (1,21) off grid") << kt::key_ripple_to_table(1, 21) << led_none;
    QTest::newRow("US ripple of LED 109") << kt::key_table_to_ripple(109) << ripple_none;

    // marquee
    QTest::newRow("US step 0 Esc") << kt::key_marquee_to_table(0) << 96;
    QTest::newRow("US step 32 the 8 key") << kt::key_marquee_to_table(32) << 32;
    // Row 5 is odd and runs right to left, so the last step lands on column 0, left Ctrl. This
    // holds for all four boards, with the step number being the key count less one.
    QTest::newRow("US step 107 left Ctrl") << kt::key_marquee_to_table(107) << 91;
    QTest::newRow("US step 108 past the end") << kt::key_marquee_to_table(108) << led_none;
    // JP has 22 keys in row 1 where US has 21, so the same step falls on column 22 - 1 - 12 = 9,
    // one key further right.
    QTest::newRow("JP step 32") << kt::key_marquee_to_table_jp(32) << 33;
    QTest::newRow("ISO step 108 last") << kt::key_marquee_to_table_uk(108) << 91;
    QTest::newRow("JP step 111 last") << kt::key_marquee_to_table_jp(111) << 91;
    QTest::newRow("KR step 109 last") << kt::key_marquee_to_table_kr(109) << 91;

    // fw codes
    QTest::newRow("US left Shift code") << int(kt::key_number_to_fw_code(54)) << 225;
    QTest::newRow("US 229 right Shift") << kt::key_fw_code_to_number(229) << 65;
    QTest::newRow("US 225 left Shift") << kt::key_fw_code_to_number(225) << 54;
    QTest::newRow("US Win no code") << int(kt::key_number_to_fw_code(67)) << 0;
    QTest::newRow("US Fn no code") << int(kt::key_number_to_fw_code(71)) << 0;
    QTest::newRow("US Menu assignable") << int(kt::key_number_to_fw_code(72)) << 101;
    QTest::newRow("US 101 Menu") << kt::key_fw_code_to_number(101) << 72;
    QTest::newRow("US extra key no code") << int(kt::key_number_to_fw_code(106)) << 0;
    QTest::newRow("US 300 no code") << int(kt::key_number_to_fw_code(300)) << 0;
    QTest::newRow("ISO keypad 0") << int(kt::key_number_to_fw_code_uk(104)) << 98;
    QTest::newRow("ISO keypad period") << int(kt::key_number_to_fw_code_uk(105)) << 99;
    QTest::newRow("ISO 88 keypad Enter") << kt::key_fw_code_to_number_uk(88) << 103;
    QTest::newRow("JP 81 Down") << kt::key_fw_code_to_number_jp(81) << 90;
    QTest::newRow("JP 82 Up") << kt::key_fw_code_to_number_jp(82) << 88;
    // The part has no LED but still a firmware code. Code 49 belongs to the backslash on US, so
    // the same code leads to different kinds of rows.
    QTest::newRow("ISO 49 upper Enter part") << kt::key_fw_code_to_number_uk(49) << 40;
    QTest::newRow("ISO upper Enter part code") << int(kt::key_number_to_fw_code_uk(40)) << 49;
    QTest::newRow("JP upper Enter part code") << int(kt::key_number_to_fw_code_jp(41)) << 49;
    QTest::newRow("ISO non-US hash") << kt::key_fw_code_to_number_uk(50) << 53;
    QTest::newRow("ISO non-US backslash") << kt::key_fw_code_to_number_uk(100) << 56;
    QTest::newRow("JP left of Enter") << kt::key_fw_code_to_number_jp(50) << 54;
    QTest::newRow("JP Yen") << kt::key_fw_code_to_number_jp(137) << 26;
    QTest::newRow("JP Ro") << kt::key_fw_code_to_number_jp(135) << 67;
    QTest::newRow("JP Katakana/Hiragana") << kt::key_fw_code_to_number_jp(136) << 75;
    QTest::newRow("JP Henkan") << kt::key_fw_code_to_number_jp(138) << 74;
    QTest::newRow("JP Muhenkan") << kt::key_fw_code_to_number_jp(139) << 72;
    QTest::newRow("KR Han/Yeong") << kt::key_fw_code_to_number_kr(144) << 71;
    QTest::newRow("KR Hanja") << kt::key_fw_code_to_number_kr(145) << 69;
    QTest::newRow("KR Space") << int(kt::key_number_to_fw_code_kr(70)) << 44;
    QTest::newRow("KR right Alt") << kt::key_fw_code_to_number_kr(230) << 72;
    QTest::newRow("US 50 no key") << kt::key_fw_code_to_number(50) << key_none;
    QTest::newRow("US 100 no key") << kt::key_fw_code_to_number(100) << key_none;
    QTest::newRow("JP 100 no key") << kt::key_fw_code_to_number_jp(100) << key_none;
    QTest::newRow("US 227 no key") << kt::key_fw_code_to_number(227) << key_none;
    QTest::newRow("US 231 no key") << kt::key_fw_code_to_number(231) << key_none;
    // Where char is signed the argument is -32, elsewhere 224. Both must be read as the byte 224,
    // US left Ctrl.
    QTest::newRow("code through a signed char") << kt::key_fw_code_to_number(char(-32)) << 66;

    // usage code -> ripple (companion key presses, US grid)
    QTest::newRow("usage 41 Esc") << kt::key_fw_code_to_ripple(41) << 1;
    QTest::newRow("usage 51 semicolon") << kt::key_fw_code_to_ripple(51) << 310;
    QTest::newRow("usage 49 backslash") << kt::key_fw_code_to_ripple(49) << 213;
    QTest::newRow("usage 79 Right arrow") << kt::key_fw_code_to_ripple(79) << 516;
    QTest::newRow("usage 80 Left arrow") << kt::key_fw_code_to_ripple(80) << 514;
    QTest::newRow("usage 81 Down arrow") << kt::key_fw_code_to_ripple(81) << 515;
    QTest::newRow("usage 82 Up arrow") << kt::key_fw_code_to_ripple(82) << 415;
    QTest::newRow("usage 101 Menu") << kt::key_fw_code_to_ripple(101) << 512;
    QTest::newRow("usage 224 left Ctrl") << kt::key_fw_code_to_ripple(224) << 500;
    QTest::newRow("usage 225 left Shift") << kt::key_fw_code_to_ripple(225) << 400;
    QTest::newRow("usage 226 left Alt") << kt::key_fw_code_to_ripple(226) << 502;
    QTest::newRow("usage 228 right Ctrl") << kt::key_fw_code_to_ripple(228) << 513;
    QTest::newRow("usage 229 right Shift") << kt::key_fw_code_to_ripple(229) << 411;
    QTest::newRow("usage 230 right Alt") << kt::key_fw_code_to_ripple(230) << 510;
    // Codes 50 and 144 belong to keys on other boards. This lookup uses the US grid, so they have
    // no cell.
    QTest::newRow("usage 50 no US key") << kt::key_fw_code_to_ripple(50) << ripple_none;
    QTest::newRow("usage 144 no US key") << kt::key_fw_code_to_ripple(144) << ripple_none;
    QTest::newRow("usage 255") << kt::key_fw_code_to_ripple(255) << ripple_none;
    QTest::newRow("usage -1") << kt::key_fw_code_to_ripple(-1) << ripple_none;
    QTest::newRow("usage 1000") << kt::key_fw_code_to_ripple(1000) << ripple_none;
}

void tst_key_table::named_cases()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

QTEST_APPLESS_MAIN(tst_key_table)
#include "tst_key_table.moc"
