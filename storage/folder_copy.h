#pragma once

#include <QString>

// Copies the regular files and folders under source into target, creating
// folders as needed. Symbolic links and temporaries a write cut short left
// are never followed or copied, and a file that already exists in target is
// kept as it is. False when something could
// not be copied.
bool copy_missing_files(const QString& source, const QString& target);
