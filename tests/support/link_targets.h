#pragma once

#include <QByteArray>
#include <QString>

// What a symbolic link put in the place of a stored file may name, made in
// a test's own temporary folder: a file outside the data folder, a FIFO, a
// character device node (with the numbers of the null device; never opened).
enum class link_target { outside_file, fifo, device_node };

// Makes the target at path. False when it cannot be made here: only root
// may make a device node.
bool make_link_target(link_target kind, const QString& path);

// What stands at path, a link not followed: its kind, inode and device
// numbers, and a regular file's content. Equal before and after when
// nothing was written to it, replaced or removed.
QByteArray fingerprint(const QString& path);
