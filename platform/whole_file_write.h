#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with content, whole: the content goes to a
// temporary file beside it that is then renamed into place, so a failed
// write leaves the old file as it was. A symbolic link at path is replaced
// by a regular file; what it names is never opened nor changed, so a link
// put in the data folder cannot make the program write elsewhere. Refused
// when path is empty or names a folder, a pipe or a device (whose opening
// for writing could wait for a reader and freeze the window).
// False when nothing was written.
//
// With file_sync::disk the content is on the disk before the rename, so even
// a power cut leaves the old or the new file; with file_sync::page_cache it
// is handed to the system only (a crash of the program still loses nothing),
// which spares the wait for the disk where a file is written very often.
enum class file_sync { disk, page_cache };
bool write_whole_file(const QString& path, const QByteArray& content, file_sync sync = file_sync::disk);
