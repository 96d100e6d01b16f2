/*
 * Checks that the path may hold a regular file, then writes the content to a temporary neighbour
 * and swaps it in by one of two routes. The disk route leaves the work to QSaveFile, which syncs
 * before renaming; the other stops at the kernel's page cache and does the rename itself. Both log
 * a failure and return false.
 */
#include "storage/whole_file_write.h"

#include "storage/storage_log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

bool write_synced(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcStorage) << "cannot open for writing:" << path << file.errorString();
        return false;
    }
    if (file.write(content) != content.size()) {
        qCDebug(lcStorage) << "writing failed:" << path << file.errorString();
        // The commit below then returns false and drops the temporary file, so both failures share
        // one return.
        file.cancelWriting();
    }
    const bool written = file.commit();
    if (!written)
        qCDebug(lcStorage) << "not replaced:" << path << file.errorString();
    return written;
}

bool write_to_page_cache(const QString& link_or_path, const QByteArray& content)
{
    // A link is followed, as QSaveFile does: the file it names is replaced,
    // the link stays.
    const QFileInfo info(link_or_path);
    const QString path = info.isSymLink() ? info.symLinkTarget() : link_or_path;
    // Created in the target's own folder because a rename works only within one file system.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        qCDebug(lcStorage) << "cannot open for writing:" << path << file.errorString();
        return false;
    }
    // QTemporaryFile creates its file for the owner alone, and the rename would carry that mode
    // over to the target.
    if (QFile::exists(path))
        file.setPermissions(QFile::permissions(path));
    else
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The flush empties QFile's own buffer; without it the rename could put a shortened file in
    // place.
    if (file.write(content) != content.size() || !file.flush()) {
        qCDebug(lcStorage) << "writing failed:" << path << file.errorString();
        return false;
    }
    // rename(2) replaces the old file in one step; QFile::rename would refuse
    // an existing target.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        qCDebug(lcStorage) << "not replaced:" << path;
        return false;
    }
    // Up to here an early return lets the destructor delete the temporary file; now its content
    // lives on as the target.
    file.setAutoRemove(false);
    return true;
}

} // namespace

bool write_whole_file(const QString& path, const QByteArray& content, file_sync sync)
{
    // QFileInfo looks through links: one to a folder is refused, one whose target is missing
    // passes as a new file.
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile())) {
        qCDebug(lcStorage) << "not a file, nothing written:" << path;
        return false;
    }
    return sync == file_sync::disk ? write_synced(path, content) : write_to_page_cache(path, content);
}
