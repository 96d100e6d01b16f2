#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Every file under folder (hidden ones too, symbolic links not followed)
// with its content, keyed by its path below folder, to compare two states.
inline QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path.mid(folder.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<link>"));
    }
    return files;
}

// Creates the folder and one small file in it.
inline void make_folder_with_file(const QString& folder, const QString& file = QStringLiteral("keep.txt"))
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + file);
    if (f.open(QIODevice::WriteOnly))
        f.write("kept");
}
