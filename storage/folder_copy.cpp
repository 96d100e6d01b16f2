/*
 * Copies a folder tree by calling itself for each real sub-folder, making the target folder first
 * so that an empty folder is copied too. A failed entry makes the result false but its siblings
 * are still tried.
 */
#include "storage/folder_copy.h"

#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool copy_missing_files(const QString& source, const QString& target)
{
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString destination = target + QLatin1Char('/') + entry.fileName();
        if (is_cut_short_write(entry.fileName())) {
            qCDebug(lcStorage) << "what a cut-short write left is not copied:" << entry.filePath();
        } else if (entry.isSymLink()) {
            // Tested before isDir and isFile, which follow links: a link to a folder above would
            // otherwise be copied into itself.
            qCDebug(lcStorage) << "symbolic link not copied:" << entry.filePath();
        } else if (entry.isDir()) {
            ok = copy_missing_files(entry.filePath(), destination) && ok;
        } else if (entry.isFile() && !entry_exists(destination)) {
            ok = QFile::copy(entry.filePath(), destination) && ok;
        }
    }
    return ok;
}
