#pragma once

#include "macros/macro_content.h"
#include "storage/macro_reader.h"
#include "storage/readini_map.h"

#include <QString>
#include <QVector>

// One row of the recorder's table: the key name and "down"/"up" it shows,
// and the event the keyboard gets. The two may disagree: a take that ends
// with a key held keeps that row's "down" but stores a release.
struct macro_row
{
    QString name;
    QString state;
    macro_event event {};
};

// The events of the open key macro in table order, with the edits the
// recorder makes on them. At most max_events rows, the capacity of the
// keyboard's macro memory for one macro.
class macro_event_table
{
public:
    static constexpr int max_events = 100;

    int size() const { return rows_.size(); }
    bool is_full() const { return rows_.size() >= max_events; }
    const macro_row& row(int index) const { return rows_.at(index); }

    void clear() { rows_.clear(); }
    // Refused (false) when the table is full or index is outside 0..size.
    bool insert(int index, const macro_row& row);
    void remove(int index);
    void set_event(int index, const macro_event& event);
    void set_delay(int index, int delay);

    // The row a delete takes along: for an "up" row the nearest row above
    // with the same key name, for any other row the nearest one below; -1
    // when there is none.
    int partner_of(int index) const;

    // The rows of a stored key macro as the bounded macro reader gives it.
    void load(const key_macro_content& macro);

    // The storage map of the macro: key names, states, delays and event bytes
    // in table order, the count, the delay mode and the default delay.
    readini_map storage_map(int delay_mode, int default_delay) const;

private:
    QVector<macro_row> rows_;
};
