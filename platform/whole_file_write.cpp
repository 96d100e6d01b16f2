#include "platform/whole_file_write.h"

#include "platform/file_log.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Permissions of a file the program creates: the user writes, all may read.
constexpr QFile::Permissions new_file_permissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// The content in a temporary file beside path, renamed over path: rename(2)
// replaces the entry itself in one step, so a link there is replaced and
// what it names is never opened.
bool write_beside_and_rename(const QString& path, const QByteArray& content, file_sync sync,
                             QFile::Permissions permissions)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        qCDebug(lcFiles) << "cannot open for writing:" << path << file.errorString();
        return false;
    }
    file.setPermissions(permissions);
    if (file.write(content) != content.size() || !file.flush()
        || (sync == file_sync::disk && ::fsync(file.handle()) != 0)) {
        qCDebug(lcFiles) << "writing failed:" << path << file.errorString();
        return false;
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        qCDebug(lcFiles) << "not replaced:" << path;
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

} // namespace

bool write_whole_file(const QString& path, const QByteArray& content, file_sync sync)
{
    if (path.isEmpty())
        return false;
    // The path itself, not what a link there names.
    struct stat entry {};
    const bool exists = ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
    if (exists && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode)) {
        qCDebug(lcFiles) << "not a file, nothing written:" << path;
        return false;
    }
    // A file replaced keeps its permissions; a link's are the link's own,
    // and it becomes a new file.
    const QFile::Permissions permissions =
        exists && S_ISREG(entry.st_mode) ? QFile::permissions(path) : new_file_permissions;
    return write_beside_and_rename(path, content, sync, permissions);
}
