/*
 * Converts between key numbers, LED indexes, grid cells, marquee steps and key codes, with the
 * master table of each layout as the one source. Lookups by key number read the table row
 * directly, while the opposite directions go through index arrays built from the same rows on
 * first use. Conversions from an LED to a position combine the two: LED to key number, then key
 * number to row. Typed keys and characters take a separate path through the tables of
 * key_input_table. Input is range-checked before it is used as an index, and a failed lookup
 * returns the "none" value of its family.
 */
#include "layouts/key_table.h"

#include "layouts/key_input_table.h"

#include <QLoggingCategory>

#include <array>

namespace {

// The category starts at info level, so the qCDebug lines below print nothing, and do not evaluate
// their arguments, until debug output is enabled for "z9.layouts".
Q_LOGGING_CATEGORY(lcKeyTable, "z9.layouts", QtInfoMsg)

constexpr int grid_cells = grid_rows * max_grid_columns;

// The reverse directions of one layout's master table, built once. After their
// thread-safe construction they are only read, so frame threads may use them.
struct layout_index {
    std::array<int, led_count> key_of_led;
    // Both grids are flattened row by row; cell_of() fills them and grid_led() reads them, so the
    // two must compute the same cell.
    std::array<int, grid_cells> led_of_arrow;
    std::array<int, grid_cells> led_of_ripple;
    std::array<int, led_count> led_of_step;
    std::array<int, 256> key_of_fw_code;
};

// A position packs row and column as row * 100 + column: 312 is row 3, column 12, and becomes 3 *
// max_grid_columns + 12. Nothing is checked here, so the positions in the master table must lie
// inside the grid.
int cell_of(int position)
{
    return (position / 100) * max_grid_columns + position % 100;
}

layout_index build_index(int layout)
{
    // The arrays start with indeterminate values, so each is filled with its "none" first; slots
    // that no row claims keep that answer.
    layout_index index;
    index.key_of_led.fill(key_none);
    index.led_of_arrow.fill(led_none);
    index.led_of_ripple.fill(led_none);
    index.led_of_step.fill(led_none);
    index.key_of_fw_code.fill(key_none);
    for (const master_key_row& row : master_table(layout)) {
        // Recorded before the is_key() test, so a part without an LED can still be found by its
        // code. If two rows share a code, the later one wins.
        if (row.fw_code != fw_code_none)
            index.key_of_fw_code[row.fw_code] = row.key_number;
        // Without an LED there is no valid index for the writes below.
        if (!row.is_key())
            continue;
        index.key_of_led[row.led] = row.key_number;
        index.led_of_arrow[cell_of(row.arrow)] = row.led;
        index.led_of_ripple[cell_of(row.ripple)] = row.led;
        index.led_of_step[row.marquee_step] = row.led;
    }
    return index;
}

const layout_index* index_of(int layout)
{
    // The first call builds all four, whichever layout it asks for. Their order must match the
    // layout codes, which are used as the index.
    static const std::array<layout_index, layout_count> indexes = {
        build_index(layout_us), build_index(layout_iso), build_index(layout_jp), build_index(layout_kr)};
    if (layout < 0 || layout >= layout_count)
        return nullptr;
    return &indexes[layout];
}

// The usage code -> ripple cell table of the companion key presses, on the US grid.
const std::array<int, 256>& ripple_of_usage()
{
    static const std::array<int, 256> table = [] {
        std::array<int, 256> cells;
        cells.fill(ripple_none);
        for (const master_key_row& row : master_table(layout_us)) {
            // Filled by usage_code, not by the fw_code that build_index() uses. Leaving out
            // input_code_none keeps its slot at ripple_none.
            if (row.is_key() && row.usage_code != input_code_none)
                cells[row.usage_code] = row.ripple;
        }
        return cells;
    }();
    return table;
}

const char* suffix(int layout)
{
    static const char* const suffixes[layout_count] = {"", "_uk", "_jp", "_kr"};
    return layout >= 0 && layout < layout_count ? suffixes[layout] : "_?";
}

bool in_range(int value, int size)
{
    return value >= 0 && value < size;
}

// The row of a key with an LED, or nullptr for an extra part or a number off the table.
const master_key_row* key_row(int layout, int key_number)
{
    // The returned pointer outlives this local object, so the function relies on master_key_table
    // being a view of constant rows and not their owner.
    const master_key_table table = master_table(layout);
    if (!table.contains(key_number) || !table[key_number].is_key())
        return nullptr;
    return &table[key_number];
}

// The lookup without logging, shared by key_from_led() and the two conversions from an LED to a
// position.
int key_of_led(int layout, int led)
{
    const layout_index* index = index_of(layout);
    return index && in_range(led, led_count) ? index->key_of_led[led] : key_none;
}

int grid_led(const std::array<int, grid_cells>& grid, int row, int column)
{
    // Row and column are checked separately, because a column equal to max_grid_columns would
    // otherwise land on the first cell of the next row.
    if (!in_range(row, grid_rows) || !in_range(column, max_grid_columns))
        return led_none;
    return grid[row * max_grid_columns + column];
}

} // namespace

key_table::key_table(QObject* parent)
    : QObject(parent)
{
}

int key_table::led_from_key(int layout, int key_number)
{
    const master_key_row* row = key_row(layout, key_number);
    return row ? row->led : led_none;
}

int key_table::key_from_led(int layout, int led)
{
    const int key = key_of_led(layout, led);
    qCDebug(lcKeyTable, "key_table_to_count%s() %d %d", suffix(layout), led, key);
    if (key == key_none)
        qCDebug(lcKeyTable, "key_table_to_countxxxx %d", key_none);
    return key;
}

int key_table::led_from_arrow(int layout, int row, int column)
{
    const layout_index* index = index_of(layout);
    return index ? grid_led(index->led_of_arrow, row, column) : led_none;
}

int key_table::arrow_from_led(int layout, int led)
{
    // An unknown LED gives key_none, which key_row() must reject in turn, so key_none has to stay
    // outside the numbers of the master tables.
    const master_key_row* row = key_row(layout, key_of_led(layout, led));
    return row ? row->arrow : pos_none;
}

int key_table::led_from_ripple(int layout, int row, int column)
{
    const layout_index* index = index_of(layout);
    const int led = index ? grid_led(index->led_of_ripple, row, column) : led_none;
    qCDebug(lcKeyTable, "key_ripple_to_table%s() %d %d %d", suffix(layout), row, column, led);
    return led;
}

int key_table::ripple_from_led(int layout, int led)
{
    const master_key_row* row = key_row(layout, key_of_led(layout, led));
    const int ripple = row ? row->ripple : ripple_none;
    qCDebug(lcKeyTable, "key_table_to_ripple%s() %d %d", suffix(layout), led, ripple);
    return ripple;
}

int key_table::ripple_from_key(int layout, int key_number)
{
    const master_key_row* row = key_row(layout, key_number);
    // A miss is pos_none here but ripple_none in ripple_from_led(), so callers must test for the
    // value that fits the function they called.
    return row ? row->ripple : pos_none;
}

int key_table::led_from_marquee(int layout, int step)
{
    const layout_index* index = index_of(layout);
    return index && in_range(step, led_count) ? index->led_of_step[step] : led_none;
}

std::uint8_t key_table::fw_code_from_key(int layout, int key_number)
{
    const master_key_table table = master_table(layout);
    // Reads the row without going through key_row(), so parts without an LED also report their
    // code, as build_index() expects for the way back.
    const std::uint8_t code = table.contains(key_number) ? table[key_number].fw_code : fw_code_none;
    qCDebug(lcKeyTable, "key_number_to_fw_code%s() %d %d", suffix(layout), key_number, code);
    return code;
}

int key_table::key_from_fw_code(int layout, int fw_code)
{
    // Undoes sign extension: -1 becomes 255 and -31 becomes 225. A value such as -300 stays
    // negative and fails the range check below.
    if (fw_code < 0 && fw_code >= -128)
        fw_code += 256;
    const layout_index* index = index_of(layout);
    const bool known = index && in_range(fw_code, 256) && fw_code != fw_code_none;
    const int key = known ? index->key_of_fw_code[fw_code] : key_none;
    qCDebug(lcKeyTable, "key_fw_code_to_number%s() %d %d", suffix(layout), fw_code, key);
    return key;
}

int key_table::key_fw_code_to_ripple(int usage_code)
{
    // Negative values are not folded back into a byte here, unlike in key_from_fw_code(); -31
    // gives ripple_none.
    return in_range(usage_code, 256) ? ripple_of_usage()[usage_code] : ripple_none;
}

std::uint8_t key_table::char_key(int qt_key)
{
    const qt_key_row* row = find_qt_key(qt_key);
    const std::uint8_t code = row ? row->fw_code : fw_code_none;
    qCDebug(lcKeyTable, "char_key %d", qt_key);
    qCDebug(lcKeyTable, "char_key %d", code);
    return code;
}

QString key_table::key_press_to_string(int qt_key)
{
    const qt_key_row* row = find_qt_key(qt_key);
    // An empty name does not prove the key unknown: 0x41 has an empty label but the code 4, which
    // char_key() returns.
    const QString name = row ? QString::fromUtf8(row->name) : QString();
    qCDebug(lcKeyTable) << "key_press_to_string()" << qt_key << name;
    return name;
}

std::uint8_t key_table::key_string_to_fw_code(const QString& ch)
{
    // The size test comes first, so at(0) is not reached for an empty string. A character outside
    // the basic plane takes two QChars and is therefore rejected as well.
    const std::optional<typed_key> key = ch.size() == 1 ? typed_character_key(ch.at(0)) : std::nullopt;
    const std::uint8_t code = key ? key->code : input_code_none;
    qCDebug(lcKeyTable, "asd %d", code);
    return code;
}

// Also false for text that no key types, so the code has to be checked separately. "a" and "A"
// both give code 4 and differ only in this answer.
bool key_table::key_string_needs_shift(const QString& ch)
{
    const std::optional<typed_key> key = ch.size() == 1 ? typed_character_key(ch.at(0)) : std::nullopt;
    return key && key->shift;
}
