#pragma once

#include <QString>

// Every reader of a profile folder's files: lighting record, custom colours
// on each layout, the first saved pattern, key assignments.
void read_profile_files(const QString& profile);

// Every reader of one macro file: the macro page's readers and the bounded
// reader that uploads and plays macros.
void read_macro_file(const QString& name);
