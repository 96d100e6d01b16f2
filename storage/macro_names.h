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

// Whether macros may be added to, removed from or renamed in the macro
// folder: not when the user protected the folder (user_may_write), as a
// protected file keeps its content. A missing folder is made by the first
// macro saved.
bool macro_folder_takes_changes();

// The profile folders whose keys may be bound to macros: every entry of the
// PROFILE folder and every folder a hardware profile is linked to (a hidden
// one too), each once.
QStringList profiles_with_keys();

// The macro names the keys of a profile folder are bound to (kind "2"),
// whether or not the macro's file still exists.
QStringList macros_bound_in(const QString& profile);
// The same for every folder of profiles_with_keys.
QStringList macros_bound_by_keys();

// A name the program chooses for a new macro or a copy: nothing of that name
// exists in the macro folder (a file is taken even when it cannot be read,
// so a new macro never replaces one), and no key of any profile is bound to
// it, so a key whose macro was deleted never claims the new one.
bool is_free_macro_name(const QString& name, const QStringList& bound);

// Numbering of new macros: "Macro N" for a key macro, "Text N" for a text
// macro, the two kinds numbered independently. Returns the smallest N whose
// name is free, or 0 when the folder already holds 15 macros.
int new_macro_number(bool text_macro);

constexpr int max_macro_files = 15;
