#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whether a symbolic link at the path is read through or read as missing.
enum class file_links { followed, refused };

// The bytes of a regular file of at most max_bytes: nothing when the path is
// empty, missing, not a regular file, unreadable or the file is larger, so a
// pipe, device or oversized file is never read whole into memory. With
// file_links::refused a link at the path reads as missing too, for files
// whose content decides what the program lets others do.
std::optional<QByteArray> read_regular_file(const QString& path, qint64 max_bytes,
                                            file_links links = file_links::followed);
