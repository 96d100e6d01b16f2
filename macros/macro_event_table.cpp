/*
 * Holds the rows of a key macro, each a key name, a state and a four-byte event, between reading a
 * macro file and writing it. load fills the rows from the file's content, the editing methods
 * change them by index and ignore one out of range, and storage_map turns them into the map to be
 * written.
 */
#include "macros/macro_event_table.h"


#include <QStringList>

#include <algorithm>

bool macro_event_table::insert(int index, const macro_row& row)
{
    // An index equal to the row count is allowed and appends.
    if (is_full() || index < 0 || index > rows_.size())
        return false;
    rows_.insert(index, row);
    return true;
}

void macro_event_table::remove(int index)
{
    if (index >= 0 && index < rows_.size())
        rows_.remove(index);
}

void macro_event_table::set_event(int index, const macro_event& event)
{
    if (index >= 0 && index < rows_.size())
        rows_[index].event = event;
}

void macro_event_table::set_delay(int index, int delay)
{
    if (index >= 0 && index < rows_.size())
        set_macro_event_delay(rows_[index].event, delay);
}

int macro_event_table::partner_of(int index) const
{
    if (index < 0 || index >= rows_.size())
        return -1;
    const QString& name = rows_.at(index).name;
    // A release looks back for its press, any other row looks ahead, and the nearest row of the
    // same name wins. With A down, B down, B up, A up, row 3 finds row 0 and row 1 finds row 2.
    if (rows_.at(index).state == QLatin1String("up")) {
        for (int i = index - 1; i >= 0; --i) {
            if (rows_.at(i).name == name)
                return i;
        }
        return -1;
    }
    for (int i = index + 1; i < rows_.size(); ++i) {
        if (rows_.at(i).name == name)
            return i;
    }
    return -1;
}

void macro_event_table::load(const key_macro_content& macro)
{
    rows_.clear();
    // Events beyond max_events are left out, so a long file cannot overfill the table.
    const int events = std::min(macro.events.size(), max_events);
    // The events set the row count; value(i) gives an empty string where the names or states are
    // fewer.
    for (int i = 0; i < events; ++i)
        rows_.append({ macro.key_names.value(i), macro.key_states.value(i), macro.events.at(i) });
}

readini_map macro_event_table::storage_map(int delay_mode, int default_delay) const
{
    QStringList names;
    QStringList states;
    QStringList delays;
    QStringList bytes;
    for (const macro_row& row : rows_) {
        names.append(row.name);
        states.append(row.state);
        // The delay is stored twice, here and inside the event's bytes; both come from the same
        // event, so they agree.
        delays.append(QString::number(macro_event_delay(row.event)));
        // Four numbers a row: a press of usage 4 with a delay of 300 gives 60, 1, 44, 4.
        for (const quint8 byte : row.event)
            bytes.append(QString::number(byte));
    }
    QMap<QString, QString> macro {
        { QStringLiteral("macro_key"), names.join(QLatin1Char(',')) },
        { QStringLiteral("macro_key_state"), states.join(QLatin1Char(',')) },
        { QStringLiteral("macro_key_delaytime"), delays.join(QLatin1Char(',')) },
        { QStringLiteral("macro_cmd_str"), bytes.join(QLatin1Char(',')) },
        { QStringLiteral("macro_key_count"), QString::number(rows_.size()) },
        { QStringLiteral("macro_del_type"), QString::number(delay_mode) },
        { QStringLiteral("macro_user_del_time"), QString::number(default_delay) },
    };
    return { { QStringLiteral("macro"), macro } };
}
