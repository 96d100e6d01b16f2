#include "storage/whole_file_write.h"

#include "storage/storage_log.h"

#include <QFileInfo>
#include <QSaveFile>

bool write_whole_file(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile())) {
        qCDebug(lcStorage) << "not a file, nothing written:" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcStorage) << "cannot open for writing:" << path << file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        qCDebug(lcStorage) << "writing failed:" << path << file.errorString();
        file.cancelWriting();
    }
    const bool written = file.commit();
    if (!written)
        qCDebug(lcStorage) << "not replaced:" << path << file.errorString();
    return written;
}
