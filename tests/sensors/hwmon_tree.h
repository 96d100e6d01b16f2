#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A fake /sys/class/hwmon: one folder per chip with `name` and temperature
// files, written into a test's temporary folder.
namespace hwmon_tree {

inline void write_file(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Adds chip folder `folder` named `name` (no `name` file when empty).
inline QString add_chip(const QString& root, const QString& folder, const QByteArray& name)
{
    QDir(root).mkpath(folder);
    const QString dir = root + QLatin1Char('/') + folder;
    if (!name.isEmpty())
        write_file(dir + QStringLiteral("/name"), name + '\n');
    return dir;
}

// temp<index>_input with `input` as written, and temp<index>_label when given.
inline void add_temp(const QString& chip_dir, int index, const QByteArray& input, const QByteArray& label = {})
{
    write_file(chip_dir + QStringLiteral("/temp%1_input").arg(index), input + '\n');
    if (!label.isEmpty())
        write_file(chip_dir + QStringLiteral("/temp%1_label").arg(index), label + '\n');
}

} // namespace hwmon_tree
