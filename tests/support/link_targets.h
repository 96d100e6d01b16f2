#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

// What a symbolic link put in the place of a stored file may name: a file
// outside the data folder, a FIFO, a character device node (with the numbers
// of the null device; never opened).
enum class link_target { outside_file, fifo, device_node };
Q_DECLARE_METATYPE(link_target)

// The column "target" of a data table, one row per kind.
void add_link_target_rows();

// What stands at path, a link not followed: its kind, inode and device
// numbers, and a regular file's content. Equal before and after when
// nothing was written to it, replaced or removed.
QByteArray fingerprint(const QString& path);

// A link target made in a temporary folder of its own.
class linked_target
{
public:
    explicit linked_target(link_target kind);

    // False when it cannot be made here: only root may make a device node.
    bool made() const { return made_; }
    // Puts a link to it at path.
    bool link_at(const QString& path) const;
    // Nothing was written to it, and it was neither replaced nor removed.
    bool untouched() const { return fingerprint(path_) == before_; }

private:
    QTemporaryDir folder_;
    QString path_;
    bool made_ = false;
    QByteArray before_;
};
