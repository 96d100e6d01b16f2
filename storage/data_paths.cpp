/*
 * Builds paths of stored files below data_folder, and answers a refused name, number or folder
 * with an empty string. The builders nest: a pattern path is made from a profile path, which is
 * made by data_file_path, so the check of the root lies in one place and an inner refusal comes
 * out unchanged.
 */
#include "storage/data_paths.h"

#include "app/globals.h"
#include "platform/whole_file_write.h"
#include "storage/ini_values.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString data_file_path(const QString& relative)
{
    if (data_folder.isEmpty() || !QDir::isAbsolutePath(data_folder)) {
        qCDebug(lcStorage) << "data folder is not absolute, refused:" << data_folder << relative;
        return QString();
    }
    return data_folder + relative;
}

QString profile_file_path(const QString& profile, const QString& relative)
{
    if (!is_safe_path_name(profile)) {
        qCDebug(lcStorage) << "profile folder name refused:" << profile;
        return QString();
    }
    return data_file_path(QStringLiteral("/PROFILE/") + profile + relative);
}

QString profile_write_path(const QString& profile, const QString& path)
{
    // An empty path is handed back as it is, so an earlier refusal is not logged again as a
    // missing folder.
    if (path.isEmpty() || QFileInfo(profile_file_path(profile, QString())).isDir())
        return path;
    qCDebug(lcStorage) << "the profile's folder is missing, not written:" << path;
    return QString();
}

QString pattern_file_path(int number, const QString& profile)
{
    if (number < 1 || number > max_pattern_count) {
        qCDebug(lcStorage) << "pattern number refused:" << number;
        return QString();
    }
    return profile_file_path(profile, QStringLiteral("/lightfile/pattern/pattern%1.ini").arg(number));
}

QString macro_file_path(const QString& name)
{
    if (!is_safe_path_name(name)) {
        qCDebug(lcStorage) << "macro name refused:" << name;
        return QString();
    }
    const QString path = data_file_path(QStringLiteral("/macrofile/") + name + QStringLiteral(".ini"));
    // A macro is a regular file: through a link, a macro would read, play,
    // export or overwrite whatever the link names.
    if (QFileInfo(path).isSymLink()) {
        qCDebug(lcStorage) << "a link is not a macro, refused:" << name;
        return QString();
    }
    // An empty path gets here too, when data_file_path refused: QFileInfo sees no link in it.
    return path;
}

QStringList folder_entries(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::DirsFirst);
    entries.erase(std::remove_if(entries.begin(), entries.end(), is_cut_short_write), entries.end());
    return entries;
}

bool entry_exists(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // about as well.
    return info.exists() || info.isSymLink();
}
