#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a regular file of at most max_bytes: nothing when the path is
// empty, missing, not a regular file, unreadable or the file is larger, so a
// pipe, device or oversized file is never read whole into memory.
std::optional<QByteArray> read_regular_file(const QString& path, qint64 max_bytes);
