#include "macros/macro_event_table.h"

#include "storage/ini_values.h"

#include <QStringList>

bool macro_event_table::insert(int index, const macro_row& row)
{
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

void macro_event_table::load(int count, const QString& keys, const QString& states, const QString& cmd_str)
{
    rows_.clear();
    const int events = qBound(0, count, max_events);
    const QStringList names = split_padded(keys, events);
    const QStringList downs = split_padded(states, events);
    const QStringList bytes = split_padded(cmd_str, events * 4);
    for (int i = 0; i < events; ++i) {
        macro_row row { names.at(i), downs.at(i), {} };
        row.event[0] = bytes.at(4 * i) == QLatin1String("60") ? macro_press_type : macro_release_type;
        for (int b = 1; b < 4; ++b)
            row.event[b] = quint8(number_from_text(bytes.at(4 * i + b)) & 0xFF);
        rows_.append(row);
    }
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
        delays.append(QString::number(macro_event_delay(row.event)));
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
