#pragma once

#include "lighting/saved_pattern.h"

#include <QString>

// The saved patterns of one profile: lightfile/pattern/pattern1.ini ..
// pattern16.ini, list position i being file number i + 1.
//
// The list is as long as the highest file number present, so a number
// missing in the middle (a file deleted by hand) shows as a black pattern
// instead of shifting every later pattern to another number, and a new
// pattern never lands on a file that is already there.
namespace pattern_folder {

constexpr int max_patterns = 16;
// Positions 0..4 are built in (read-only), 5 can be edited but not deleted.
constexpr int first_editable = 5;
constexpr int first_deletable = 6;

// The number of list entries: the highest N (1..16) whose patternN.ini is a
// file; 0 for a missing folder or a refused profile name.
int count(const QString& profile);

// The pattern at a list position; a missing or short file reads as zeros
// with both ends in use.
saved_pattern read(int position, const QString& profile);

// Writes the pattern at a list position; false when nothing was written.
bool write(int position, const QString& profile, const saved_pattern& pattern);

// Creates pattern(count + 1).ini with the new-pattern content (red to black)
// while the list holds fewer than 16; false otherwise.
bool add(const QString& profile);

// Deletes the file of a deletable position and renumbers the files after it
// one number down, so the numbers stay without gaps. False for positions
// below 6 or when the file could not be removed.
bool remove(int position, const QString& profile);

} // namespace pattern_folder
