#include "link/keyboard_report.h"

#include <algorithm>

namespace {

struct report_kind
{
    unsigned char report_class;
    unsigned char kind;
    int min_length;          // bytes that must have arrived for the kind to be read
    report_signal::kind what;
    int value_byte;          // -1: the signal carries the whole report
};

// The four reports that answer the program's queries. Key reports carry a
// list of entries and are read apart.
constexpr report_kind answer_kinds[] = {
    { 0x40, 0x61, 5, report_signal::kind::macro_array, -1 },
    { 0x12, 0x22, 9, report_signal::kind::fw_version, 8 },
    { 0x52, 0x92, 5, report_signal::kind::game_type, 4 },
    { 0x52, 0x10, 5, report_signal::kind::win_lock_type, 4 },
};

constexpr unsigned char key_report_class = 0x43;
constexpr unsigned char key_report_kind = 0x01;
constexpr int first_entry = 4;

// The keyboard sends key reports starting with these key bytes for its own
// bookkeeping; they carry no key press for the program.
bool is_ignored_key_report(unsigned char first_key_byte)
{
    return first_key_byte == 0x76 || first_key_byte == 0x73;
}

} // namespace

int keyboard_report::key_report_code(unsigned char key_byte)
{
    const int row = (key_byte >> 3) & 0x0F;
    const int column = key_byte & 0x07;
    return row * 10 + column;
}

QVector<report_signal> keyboard_report::parse(const unsigned char* data, int length)
{
    length = std::min(length, size);
    if (!data || length < 2)
        return {};
    if (data[0] == key_report_class && data[1] == key_report_kind)
        return parse_key_report(data, length);

    for (const report_kind& known : answer_kinds) {
        if (data[0] != known.report_class || data[1] != known.kind)
            continue;
        if (length < known.min_length)
            return {};
        report_signal found{ known.what, 0, {} };
        if (known.value_byte < 0) {
            // Always a full report: bytes that did not arrive read as zero,
            // which ends the slot list.
            found.report = QByteArray(reinterpret_cast<const char*>(data), length);
            found.report.append(QByteArray(size - length, '\0'));
        } else {
            found.value = data[known.value_byte];
        }
        return { found };
    }
    return {};
}

QVector<report_signal> keyboard_report::parse_key_report(const unsigned char* data, int length)
{
    QVector<report_signal> signals_out;
    if (length < first_entry + 2 || is_ignored_key_report(data[first_entry]))
        return signals_out;

    for (int at = first_entry; at + 1 < length; at += 2) {
        const unsigned char key = data[at];
        const unsigned char state = data[at + 1];
        if (state == 0x00)
            break;
        const bool fn = key == fn_key_byte;
        if (state == state_pressed) {
            signals_out.append({ report_signal::kind::key_code, key_report_code(key), {} });
            if (fn)
                signals_out.append({ report_signal::kind::fn_state, 1, {} });
        } else if (fn) {
            signals_out.append({ report_signal::kind::fn_state, 0, {} });
        }
    }
    return signals_out;
}
