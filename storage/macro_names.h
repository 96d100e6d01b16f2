#pragma once

#include <QStringList>

// The macros of the macro folder (data_folder + "/macrofile"): its regular
// files named "<name>.ini", listed by name, sorted by name with upper case
// before lower case. Nothing else there is a macro: symbolic links (to a
// file or anything else), sub-folders, lock files
// of interrupted writes, editor backups ("Macro 1.ini~") and hidden files
// are not listed and do not count against the limit, and a name that could
// not be opened again (".ini") is left out. The macro page, the key page,
// the companion app and the numbering of new macros all take this list.
QStringList macro_entry_names();

// Numbering of new macros: "Macro N" for a key macro, "Text N" for a text
// macro, the two kinds numbered independently. Returns the smallest N of
// 1..15 for which nothing of that name exists in the macro folder, or 0 when
// the folder already holds 15 macros or all fifteen names of the kind are
// taken. An existing file is taken even when it cannot be read, so a new
// macro never replaces one.
int new_macro_number(bool text_macro);

constexpr int max_macro_files = 15;
