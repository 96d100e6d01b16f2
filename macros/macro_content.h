#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// What a macro holds, as plain values: one key event in its stored byte
// order, and the rules for the delays and the text of a text macro.

// type, delay high byte, delay low byte, key usage
using macro_event = std::array<quint8, 4>;

constexpr quint8 macro_press_type = 0x3C;
constexpr quint8 macro_release_type = 0x5C;

// The longest pause one event keeps before the next, in milliseconds.
constexpr int max_event_delay = 12000;
// Recorded pauses are counted in steps of this many milliseconds, rounded down.
constexpr int recorded_delay_step = 50;

macro_event make_macro_event(bool down, int delay, quint8 usage);
int macro_event_delay(const macro_event& event);
void set_macro_event_delay(macro_event& event, int delay);

// A measured pause as the recorder keeps it: whole steps of 50 ms, at most
// 12000 ms; a negative time (a clock that went back) counts as none.
int recorded_delay(qint64 elapsed_ms);

// A delay typed into the recorder's table: decimal text, anything else 0;
// limited to 0..12000 and rounded to the nearest multiple of 10 (5 rounds up).
int edited_delay(const QString& text);

// The default delay typed into the files panel: a multiple of 10, rounding
// 5..9 up and 1..4 down, but never down to 0 (3 gives 10); 0 stays 0.
int rounded_default_delay(int milliseconds);

// A text as a text macro types it: the usages of its characters in order (a
// capital or shifted symbol as Shift followed by its key), and the characters
// no key types, each once in the order they first appear.
struct typed_text {
    QByteArray codes;
    QString untypable;
};
typed_text text_macro_codes(const QString& text);

// The codes as stored: unsigned decimals joined by ",".
QString joined_codes(const QByteArray& codes);

// A start or end key's usage as stored: a signed 8-bit decimal (Ctrl 0xE0 is
// "-32"), so that files stay readable for the keyboard uploader.
QString signed_usage_text(quint8 usage);
