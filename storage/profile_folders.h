#pragma once

#include "storage/name_refusal.h"

#include <QString>
#include <QStringList>

// The profile folders under data_folder + "/PROFILE" and the rules the profile
// panel applies to them, as plain functions so they can be checked on a
// temporary data folder without a window.

// data_folder + "/PROFILE" ("" when data_folder is not absolute).
QString profiles_root();

// data_folder + "/PROFILE/" + name, or "" when name could not be a folder
// name (empty, ".", "..", a separator, NUL): an empty link must never make the
// PROFILE folder itself the target of a copy, removal or rename.
QString profile_folder(const QString& name);

// The entries of the PROFILE folder, folders and files alike, hidden ones
// left out, sorted by name without regard to case ("PROFILE 10" before
// "PROFILE 2").
QStringList profile_entries();

// The six profile slots the keyboard holds and the tab bar and profile panel
// link to folders.
constexpr int profile_slot_count = 6;

// The default folder of slot 0..5, "PROFILE 1".."PROFILE 6", and whether a
// name is one of the six (exact, case-sensitive). Default folders can be
// neither deleted nor renamed.
QString default_profile_name(int slot);
bool is_default_profile_name(const QString& name);

// Add makes a folder only while PROFILE holds at most 14 entries, Copy only
// while it holds at most 12.
bool profile_add_allowed();
bool profile_copy_allowed();

// The name of a new folder: the first of "PROFILE 1".."PROFILE 15" that no
// entry uses, or "" when all are taken.
QString new_profile_name();

// The name of a copy of current: its base name (current without a trailing
// "_01".."_14", matched without regard to case) followed by the first of
// "_01".."_14" that no entry uses, or "" when all are taken.
QString copied_profile_name(const QString& current);

// Whether the folder current may take the name wanted: neither is a default
// name, wanted is a safe folder name without * | \ : < > ? / or a double
// quote, and nothing of that name stands in PROFILE yet (hidden entries
// included, so a rename never lands on an existing folder).
bool profile_rename_allowed(const QString& current, const QString& wanted);
// Renames the folder current in PROFILE to wanted, never over an entry of
// that name. 0 when done, otherwise why not, as errno tells it; EACCES also
// when PROFILE is write-protected by the rule the program's writer keeps
// (chmod a-w holds for root too), so that such a folder stays as it is.
int rename_profile_folder(const QString& current, const QString& wanted);

// Why nothing of a profile can be read or saved when its slot links no
// folder: the links stand in the data folder, which is missing or cannot be
// written. A sentence of its own, to follow the one that says what was not
// done.
QString no_linked_folder_reason();

// Why profile_rename_allowed refuses (none when it allows).
name_refusal profile_rename_refusal(const QString& current, const QString& wanted);
// The characters a profile name never holds, besides NUL, so that it stays a
// valid folder name on every system the profile may travel to.
QString profile_name_forbidden_characters();

// Copies the folder source to target, which must not exist yet and must not
// lie inside source. Symbolic links are neither followed nor copied. On a
// failure the partial target is removed again and false is returned.
bool copy_directory(const QString& source, const QString& target);

// Whether remove_directory could remove path whole, as far as can be told
// without removing anything: the folder it stands in and every folder below
// it may be written, and nothing in it is immutable. Symbolic links count
// as links. True when nothing is there.
bool directory_removable(const QString& path);

// Removes path with all its content. Symbolic links are removed as links,
// never followed. True when nothing is left (also when nothing was there).
bool remove_directory(const QString& path);
