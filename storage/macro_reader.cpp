/*
 * Reads a macro file into typed content and turns a text macro into the key events that type it.
 * Both readers check the kind first and return default content for a file of the other kind, which
 * has no events or codes. They index by the stored count without checking it, so they rely on
 * readini_file returning values bounded as in bounded_key_macro and bounded_text_macro.
 */
#include "storage/macro_reader.h"

#include "storage/ini_values.h"
#include "storage/macro_file_values.h"
#include "storage/readini.h"

namespace {

QStringList items(const QString& list)
{
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
}

// The usage a stored signed or unsigned byte stands for: its low 8 bits.
quint8 low_byte(const QString& text)
{
    // A negative value keeps its bit pattern: -31 becomes 225 (0xE1).
    return quint8(number_from_text(text) & 0xFF);
}

void append_tap(QVector<typed_event>& events, quint8 usage)
{
    events.append({ usage, true });
    events.append({ usage, false });
}

} // namespace

QVector<typed_event> typed_events(const text_macro_content& macro)
{
    QVector<typed_event> events;
    if (macro.start_code != 0)
        append_tap(events, macro.start_code);
    for (int i = 0; i < macro.codes.size(); ++i) {
        const quint8 code = macro.codes.at(i);
        // Shift as the last code has nothing to hold over and is tapped like any other. Otherwise
        // the next code is consumed here: 0xE1, 0x04 gives 0xE1 down, 0x04 down, 0x04 up, 0xE1 up.
        if (code == text_shift_usage && i + 1 < macro.codes.size()) {
            events.append({ code, true });
            append_tap(events, macro.codes.at(++i));
            events.append({ code, false });
        } else {
            append_tap(events, code);
        }
    }
    if (macro.end_code != 0)
        append_tap(events, macro.end_code);
    return events;
}

bool is_key_macro(const QString& name)
{
    return is_key_macro_type(readini::read_macro_file_type(name));
}

key_macro_content read_key_macro(const QString& name)
{
    key_macro_content macro;
    const std::array<QString, 8> values = readini::readini_file(name);
    if (!is_key_macro_type(values[5]))
        return macro;
    const int count = number_from_text(values[0]);
    const QStringList bytes = items(values[4]);
    for (int i = 0; i < count; ++i) {
        // Event i takes the bytes i * 4 to i * 4 + 3, so event 2 is made of bytes 8 to 11.
        std::array<quint8, 4> event {};
        for (int b = 0; b < 4; ++b)
            event[b] = quint8(number_from_text(bytes.at(i * 4 + b)));
        macro.events.append(event);
    }
    macro.key_names = split_padded(values[1], count);
    macro.key_states = split_padded(values[2], count);
    macro.del_type = number_from_text(values[6]);
    macro.user_del_time = number_from_text(values[7]);
    return macro;
}

text_macro_content read_text_macro(const QString& name)
{
    text_macro_content macro;
    const std::array<QString, 8> values = readini::readini_file(name);
    if (is_key_macro_type(values[5]))
        return macro;
    macro.text = values[0];
    const int count = number_from_text(values[2]);
    const QStringList codes = items(values[1]);
    for (int i = 0; i < count; ++i)
        macro.codes.append(quint8(number_from_text(codes.at(i))));
    macro.start_name = values[3];
    macro.end_name = values[4];
    // The start and end codes may be stored as signed numbers, so they go through low_byte.
    macro.start_code = low_byte(values[6]);
    macro.end_code = low_byte(values[7]);
    return macro;
}
