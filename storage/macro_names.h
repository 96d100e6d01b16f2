#pragma once

#include <QStringList>

// The entries of the macro folder (data_folder + "/macrofile"), as
// folder_entries lists them.
QStringList macro_folder_entries();

// The names the key page's macro list and the companion app show: each entry
// of the macro folder up to its first ".ini".
QStringList macro_entry_names();

// Numbering of new macros: "Macro N" for a key macro, "Text N" for a text
// macro, the two kinds numbered independently. Returns the smallest N of
// 1..15 for which no entry of that name exists in the macro folder, or 0 when
// the folder already holds 15 entries (files and folders) or all fifteen names
// of the kind are taken. An existing file is taken even when it cannot be
// read, so a new macro never replaces one.
int new_macro_number(bool text_macro);

constexpr int max_macro_files = 15;
