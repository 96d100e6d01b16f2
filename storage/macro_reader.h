#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The one bounded reader of macro files that the macro page, the key
// assignment upload and live playback share: whatever the file holds, at most
// 100 events, names and states for every event, at most 90 text characters
// and codes, delays that fit their two bytes.

// A key macro: events in stored order (type, delay high, delay low, key).
struct key_macro_content {
    QVector<std::array<quint8, 4>> events;
    QStringList key_names;   // one per event
    QStringList key_states;  // "down" or "up", one per event
    int del_type = 0;        // 0 recorded delays, 1 user delay, 2 no delay
    int user_del_time = 10;  // milliseconds

    static int delay(const std::array<quint8, 4>& event) { return event[1] * 256 + event[2]; }
};

// A text macro: the usages that type the text, and optional keys before and after it.
struct text_macro_content {
    QString text;
    QVector<quint8> codes;
    QString start_name;
    QString end_name;
    quint8 start_code = 0;   // 0: no start key
    quint8 end_code = 0;     // 0: no end key
};

// A text macro types a capital or a shifted symbol as the Shift usage
// followed by the key's usage in its codes. The Windows program never stores
// Shift among the codes, so its files type as they always did.
constexpr quint8 text_shift_usage = 0xE1;

// One key event that types a text macro.
struct typed_event {
    quint8 usage;
    bool press;
};

// The events that type a text macro, in order: the start key pressed and
// released, every code pressed and released in turn, the end key pressed and
// released. A Shift code is held over the code after it (Shift down, key down,
// key up, Shift up), so there are always two events per code.
QVector<typed_event> typed_events(const text_macro_content& macro);

// True when the macro file holds a key macro (is_key_macro_type).
bool is_key_macro(const QString& name);

key_macro_content read_key_macro(const QString& name);
text_macro_content read_text_macro(const QString& name);
