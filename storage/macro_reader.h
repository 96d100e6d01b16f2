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

// True when the macro file's macro_type is exactly "0".
bool is_key_macro(const QString& name);

key_macro_content read_key_macro(const QString& name);
text_macro_content read_text_macro(const QString& name);
