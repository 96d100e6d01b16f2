#pragma once

#include <QString>
#include <QStringList>

// Absolute paths of the stored files. Each returns "" (with a debug line) when
// data_folder is not absolute or when a name would leave its folder, and every
// reader and writer treats "" as "nothing there, nothing written".

// data_folder + relative (relative starts with "/").
QString data_file_path(const QString& relative);

// data_folder + "/PROFILE/" + profile + relative.
QString profile_file_path(const QString& profile, const QString& relative);

// `path`, a file of the profile, for writing: "" when the profile's folder
// is missing. Profile folders are made only by the actions that make one
// (the first run, New, Copy, Import), so work for a profile deleted
// meanwhile never brings its folder back.
QString profile_write_path(const QString& profile, const QString& path);

// The saved pattern with file number 1..16 of a profile.
QString pattern_file_path(int number, const QString& profile);

// data_folder + "/macrofile/" + name + ".ini"; "" when a symbolic link stands
// there, so that nothing reads, plays, exports or writes through it.
QString macro_file_path(const QString& name);

// The entries of folder: files (hidden ones too, but none that a write cut
// short may have left, see is_cut_short_write) and sub-folders, sub-folders first, each group sorted by
// name with upper case before lower case. A refused path ("") lists nothing,
// never the current folder.
QStringList folder_entries(const QString& folder);

// True when anything stands at path, a dangling symbolic link included, so
// that no writer replaces it.
bool entry_exists(const QString& path);

// The highest file number a saved pattern may have.
constexpr int max_pattern_count = 16;
