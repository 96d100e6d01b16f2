#include "platform/bounded_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcBoundedFile, "z9.platform.files", QtInfoMsg)
}

std::optional<QByteArray> read_regular_file(const QString& path, qint64 max_bytes)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcBoundedFile) << "cannot read" << path << file.errorString();
        return std::nullopt;
    }
    // Only what the file holds is read, and one byte more to see it grow:
    // a small file costs a small buffer. A file that grew meanwhile is read
    // on up to the bound and one byte more, so growing past it is caught.
    const qint64 size = file.size();
    QByteArray content;
    if (size <= max_bytes) {
        content = file.read(size + 1);
        if (content.size() > size && content.size() <= max_bytes)
            content += file.read(max_bytes + 1 - content.size());
    }
    if (size > max_bytes || content.size() > max_bytes) {
        qCDebug(lcBoundedFile) << "over" << max_bytes << "bytes, read as missing:" << path;
        return std::nullopt;
    }
    return content;
}
