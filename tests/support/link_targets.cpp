/*
 * Makes the things a symbolic link may name and tells whether they changed later. The
 * linked_target constructor creates one in its own folder and takes a fingerprint at once, and
 * untouched() compares a fresh fingerprint with that one.
 */
#include "tests/support/link_targets.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

bool make(link_target kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case link_target::outside_file: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("10.9.9.9\n192.168.1.20\nkept line\n") > 0;
    }
    case link_target::fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case link_target::device_node:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    return false;
}

} // namespace

void add_link_target_rows()
{
    QTest::addColumn<link_target>("target");
    QTest::newRow("outside file") << link_target::outside_file;
    QTest::newRow("FIFO") << link_target::fifo;
    QTest::newRow("device node") << link_target::device_node;
}

QByteArray fingerprint(const QString& path)
{
    struct stat entry {};
    // lstat() describes a link itself, so a target swapped for a link to equal content still gives
    // another print.
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return "missing";
    QByteArray print = QByteArray::number(entry.st_mode & S_IFMT, 8) + ' ' + QByteArray::number(qulonglong(entry.st_ino))
                       + ' ' + QByteArray::number(major(entry.st_rdev)) + ':' + QByteArray::number(minor(entry.st_rdev));
    // A FIFO must not be opened here: opening it for reading would wait for a writer.
    if (S_ISREG(entry.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            print += '\n' + file.readAll();
    }
    return print;
}

// The members are initialised in declaration order, so the fingerprint is taken after make() has
// run.
linked_target::linked_target(link_target kind)
    : path_(folder_.filePath(QStringLiteral("named")))
    , made_(folder_.isValid() && make(kind, path_))
    , before_(fingerprint(path_))
{
}

bool linked_target::link_at(const QString& path) const
{
    return QFile::link(path_, path);
}
