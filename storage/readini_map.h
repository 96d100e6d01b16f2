#pragma once

#include "storage/ini_access.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

// Nested map handed to the writers: outer key names the record ("light",
// "pattern", "macro_file", "macro", "profile_file"), the inner map holds value
// name -> value text. A name missing from the inner map is written as "".
using readini_map = QMap<QString, QMap<QString, QString>>;

// The inner map's values for names, in that order, ready to be written.
inline ini_entries map_entries(const readini_map& map, const QString& outer, const QStringList& names)
{
    ini_entries entries;
    const QMap<QString, QString> inner = map.value(outer);
    for (const QString& name : names)
        entries.append({ name, inner.value(name) });
    return entries;
}

// The first N texts of a list as the fixed-length result of a reader ("" past its end).
template <std::size_t N>
std::array<QString, N> text_array(const QStringList& values)
{
    std::array<QString, N> result;
    for (std::size_t i = 0; i < N && int(i) < values.size(); ++i)
        result[i] = values.at(int(i));
    return result;
}
