#pragma once

#include <QString>

// Copies the regular files and folders under source into target, creating
// folders as needed. Symbolic links and what a write cut short may have
// left (see is_cut_short_write) are never followed or copied, and a file that already exists in target is
// kept as it is. False when something could
// not be copied.
bool copy_missing_files(const QString& source, const QString& target);
