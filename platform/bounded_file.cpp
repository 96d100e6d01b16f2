#include "platform/bounded_file.h"

#include "platform/file_log.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool looks_readable(const QFileInfo& info, file_links links)
{
    return info.isFile() && (links == file_links::followed || !info.isSymLink());
}
} // namespace

std::optional<QByteArray> read_regular_file(const QString& path, qint64 max_bytes, file_links links)
{
    // Looked at first, so a device is not even opened.
    if (path.isEmpty() || !looks_readable(QFileInfo(path), links))
        return std::nullopt;
    // Checked again on what was opened, in case the path changed meanwhile:
    // a pipe opened without blocking cannot hold the window up.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == file_links::refused ? O_NOFOLLOW : 0);
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    struct stat opened {};
    if (descriptor < 0 || ::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        qCDebug(lcFiles) << "cannot read" << path;
        if (descriptor >= 0)
            ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        qCDebug(lcFiles) << "cannot read" << path << file.errorString();
        ::close(descriptor);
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
        qCDebug(lcFiles) << "over" << max_bytes << "bytes, read as missing:" << path;
        return std::nullopt;
    }
    return content;
}
