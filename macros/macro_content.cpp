/*
 * Packs macro events into four bytes and turns delays and text into the values a macro file
 * stores. Delays go through one of three roundings, for recorded, edited and default values,
 * before they reach an event. Text becomes key usages, which joined_codes then writes as decimals.
 */
#include "macros/macro_content.h"

#include "layouts/key_input_table.h"
#include "storage/ini_values.h"
#include "storage/macro_reader.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr quint8 no_typed_code = 255;

} // namespace

macro_event make_macro_event(bool down, int delay, quint8 usage)
{
    macro_event event { down ? macro_press_type : macro_release_type, 0, 0, usage };
    set_macro_event_delay(event, delay);
    return event;
}

int macro_event_delay(const macro_event& event)
{
    return event[1] * 256 + event[2];
}

void set_macro_event_delay(macro_event& event, int delay)
{
    // Bounded by what two bytes hold, not by max_event_delay: 12000 becomes 46 and 224, while
    // 70000 becomes 255 and 255.
    const int bounded = std::clamp(delay, 0, 0xFFFF);
    event[1] = quint8(bounded >> 8);
    event[2] = quint8(bounded & 0xFF);
}

int recorded_delay(qint64 elapsed_ms)
{
    if (elapsed_ms <= 0)
        return 0;
    // Integer division drops the started step: 149 ms gives 2 steps, so 100.
    const qint64 steps = elapsed_ms / recorded_delay_step;
    return int(std::min<qint64>(steps * recorded_delay_step, max_event_delay));
}

int edited_delay(const QString& text)
{
    const int value = clamped_number(text, 0, max_event_delay);
    // Adding 5 before the division rounds halves up: 14 gives 10, 15 gives 20.
    return std::min((value + 5) / 10 * 10, max_event_delay);
}

int rounded_default_delay(int milliseconds)
{
    const int value = std::max(milliseconds, 0);
    const int remainder = value % 10;
    if (remainder == 0)
        return value;
    if (remainder >= 5)
        return value - remainder + 10;
    return std::max(value - remainder, 10);
}

typed_text text_macro_codes(const QString& text)
{
    typed_text typed;
    for (const QChar ch : text) {
        const std::optional<typed_key> key = typed_character_key(ch);
        // A key whose code is 255 counts as untypable, like a character without a key.
        if (!key || key->code == no_typed_code) {
            if (!typed.untypable.contains(ch))
                typed.untypable.append(ch);
            continue;
        }
        // Shift is repeated for each character that needs it, so "AB" gives four codes.
        if (key->shift)
            typed.codes.append(char(text_shift_usage));
        typed.codes.append(char(key->code));
    }
    return typed;
}

QString joined_codes(const QByteArray& codes)
{
    QStringList items;
    for (const char code : codes)
        items.append(QString::number(quint8(code)));
    return items.join(QLatin1Char(','));
}

QString signed_usage_text(quint8 usage)
{
    return QString::number(qint8(usage));
}
