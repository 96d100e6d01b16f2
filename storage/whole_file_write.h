#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with content, whole: the content goes to a
// temporary file beside it that is then renamed into place, so a failed
// write leaves the old file as it was. Refused when path is empty or names
// something other than a regular file (a folder, a pipe or a device, whose
// opening for writing could wait for a reader and freeze the window).
// False when nothing was written.
bool write_whole_file(const QString& path, const QByteArray& content);
