#pragma once

#include <QString>
#include <QStringList>

// The two answers the companion app can ask for, and the rule that only a
// macro it could have seen listed is played.
namespace companion_replies {

// The entries of the macro folder (files of every kind and subfolders,
// folders first, each group by name), each cut at its first ".ini".
QStringList macro_names();

// The number of entries in the current profile's pattern folder.
int pattern_count();

// {"Data": {"Macro_name": "<names joined with ,>"}} as one simplified line.
QString macro_name_reply(const QStringList& names);

// {"Data": {"Pattern_count": <count>}} as one simplified line.
QString pattern_count_reply(int count);

// True when `name` is one macro_names() lists and names no path outside the
// macro folder (no separator, not "." or "..").
bool is_listed_macro(const QString& name);

} // namespace companion_replies
