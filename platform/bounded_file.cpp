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
    // Read one byte past the bound, so a file growing meanwhile is still caught.
    QByteArray content = file.read(max_bytes + 1);
    if (content.size() > max_bytes) {
        qCDebug(lcBoundedFile) << "over" << max_bytes << "bytes, read as missing:" << path;
        return std::nullopt;
    }
    return content;
}
