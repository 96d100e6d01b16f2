#include "platform/whole_file_write.h"

#include "platform/access_check.h"
#include "platform/file_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString temporary_prefix = QStringLiteral(".z9-ore-write-");
// The six characters QTemporaryFile (and mkstemp) put in place of XXXXXX.
const QString unique_part = QStringLiteral("[A-Za-z0-9]{6}");

// Permissions of a file the program creates: the user writes, all may read.
constexpr QFile::Permissions new_file_permissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// The content in a temporary file beside path, renamed over path: rename(2)
// replaces the entry itself in one step, so a link there is replaced and
// what it names is never opened.
bool write_beside_and_rename(const QString& path, const QByteArray& content, file_sync sync,
                             QFile::Permissions permissions)
{
    QTemporaryFile file(QFileInfo(path).path() + QLatin1Char('/') + temporary_prefix + QStringLiteral("XXXXXX"));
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

bool nobody_may_write(const struct stat& entry)
{
    return (entry.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Whether a rename may replace a file the user may not write, as the folder
// lets it: not in a folder with the sticky bit (such as /tmp) unless the
// user owns the file or the folder.
bool folder_lets_replace(const QString& path, const struct stat& entry)
{
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return false;
    return !(folder.st_mode & S_ISVTX) || entry.st_uid == ::geteuid() || folder.st_uid == ::geteuid();
}

// Whether the user may change the file or folder at path by the rule the
// writer keeps: what nobody may write (chmod a-w) is protected, also for
// root, who may write anything; otherwise what the kernel lets the user
// write. A file is replaced by a rename, which only the folder's
// permission decides, so a file of someone else that the user may not write
// (one a run as root left in the user's data folder) counts as writable;
// the user's own file without the user's write permission (chmod u-w) stays
// protected, and so does what the kernel refuses outright (an immutable
// file, a read-only file system).
bool writable_by_us(const QString& path, const struct stat& entry)
{
    if (nobody_may_write(entry))
        return false;
    const int error = access_error(QFile::encodeName(path), W_OK);
    if (error == 0)
        return true;
    return S_ISREG(entry.st_mode) && error == EACCES && entry.st_uid != ::geteuid()
           && folder_lets_replace(path, entry);
}

// What stands at a path the writer is asked to write: the path itself, not
// what a link there names.
struct target
{
    bool exists = false;
    bool regular = false;
    bool refused = false;   // a folder, pipe or device, or a protected file
};

target target_of(const QString& path)
{
    struct stat entry {};
    target t;
    t.exists = ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
    t.regular = t.exists && S_ISREG(entry.st_mode);
    if (t.exists && !t.regular && !S_ISLNK(entry.st_mode)) {
        qCDebug(lcFiles) << "not a file, nothing written:" << path;
        t.refused = true;
    } else if (t.regular && !writable_by_us(path, entry)) {
        qCDebug(lcFiles) << "write-protected, left as it is:" << path;
        t.refused = true;
    }
    return t;
}

// The nearest folder that exists on the way up from the file's folder: the
// one a new file, or the folders still missing, are created in.
QString nearest_existing_folder(const QString& path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return folder.absoluteFilePath();
}

} // namespace

bool write_whole_file(const QString& path, const QByteArray& content, file_sync sync)
{
    if (path.isEmpty())
        return false;
    const target t = target_of(path);
    if (t.refused)
        return false;
    // A file replaced keeps its permissions; a link's are the link's own,
    // and it becomes a new file.
    const QFile::Permissions permissions = t.regular ? QFile::permissions(path) : new_file_permissions;
    return write_beside_and_rename(path, content, sync, permissions);
}

bool user_may_write(const QString& path)
{
    struct stat entry {};
    return ::stat(QFile::encodeName(path).constData(), &entry) == 0 && writable_by_us(path, entry);
}

bool whole_file_writable(const QString& path)
{
    if (path.isEmpty() || target_of(path).refused)
        return false;
    const QString folder = nearest_existing_folder(path);
    if (!QFileInfo(folder).isDir()
        || access_error(QFile::encodeName(folder), W_OK | X_OK) != 0) {
        qCDebug(lcFiles) << "folder not writable:" << folder;
        return false;
    }
    return true;
}

bool is_whole_file_temporary(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(temporary_prefix) + unique_part));
    return pattern.match(name).hasMatch();
}

bool is_cut_short_write(const QString& name)
{
    static const QRegularExpression former(QRegularExpression::anchoredPattern(
        QStringLiteral(".+\\.(ini|txt)\\.") + unique_part));
    return is_whole_file_temporary(name) || former.match(name).hasMatch();
}

void remove_whole_file_temporaries(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries) {
            if (!entry.isSymLink() && entry.isFile() && is_whole_file_temporary(entry.fileName())
                && QFile::remove(entry.filePath()))
                qCDebug(lcFiles) << "removed what a write cut short left:" << entry.filePath();
        }
    }
}
