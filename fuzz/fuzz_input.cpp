/*
 * Turns raw input into Qt types and files under a temporary data folder that lasts for the whole
 * process.
 */
#include "fuzz/fuzz_input.h"

#include "app/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

QByteArray fuzz_bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

QStringList fuzz_lines(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(fuzz_bytes(data, size)).split(QLatin1Char('\n'));
}

QString fuzz_data_folder()
{
    static const QTemporaryDir folder;
    data_folder = folder.path();
    return data_folder;
}

bool write_fuzz_file(const QString& path, const QByteArray& bytes)
{
    static long long generation = 0;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // Closed before the time is set, since flushing buffered bytes later would overwrite it.
    file.close();
    ++generation;
    // The counter serves as seconds since the epoch: the first file written gets 1, the second 2.
    const timespec times[2] = { { generation, 0 }, { generation, 0 } };
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
