/*
 * Maps profile names to folders under PROFILE, proposes or refuses new names, and copies, renames
 * and removes the folders on disk. No state is kept between calls: the limits and name searches
 * look at the disk afresh, so a proposed name is free only at that moment and is not reserved. The
 * copy and the rename therefore guard against an existing target themselves. Removal has two
 * halves, a check that changes nothing and the deletion itself, which cannot be undone once begun.
 */
#include "storage/profile_folders.h"

#include "platform/access_check.h"
#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/folder_copy.h"
#include "storage/ini_values.h"
#include "storage/storage_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int max_new_profiles = 15;   // "PROFILE 1".."PROFILE 15"
constexpr int max_copy_suffix = 14;    // "_01".."_14"
// Add works up to 14 entries, Copy up to 12: Copy counted "." and ".." as
// entries too, and users know these limits.
constexpr int max_entries_for_add = 14;
constexpr int max_entries_for_copy = 12;

QString copy_suffix(int number)
{
    // Padded to two digits: 1 gives "_01", 14 gives "_14".
    return QStringLiteral("_%1").arg(number, 2, 10, QLatin1Char('0'));
}

// A refused name has an empty path and counts as taken, so the searches for a free name pass over
// it.
bool name_taken(const QString& name)
{
    const QString path = profile_folder(name);
    return path.isEmpty() || entry_exists(path);
}

bool may_change_folder(const QString& path)
{
    // Adding or removing an entry needs write and search permission on the folder that holds it,
    // not on the entry.
    return access_error(QFile::encodeName(path), W_OK | X_OK) == 0;
}

// Whether the entries below folder, which may itself be written, can all be
// removed: only an immutable entry (EPERM to any change) resists removal
// from a folder that may be written.
bool content_removable(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Must come before isDir(), which follows links: a link is deleted as itself, so what its
        // target permits does not matter.
        if (entry.isSymLink())
            continue;
        const bool removable = entry.isDir()
                                   ? may_change_folder(entry.filePath()) && content_removable(entry.filePath())
                                   : access_error(QFile::encodeName(entry.filePath()), W_OK) != EPERM;
        if (!removable) {
            qCDebug(lcStorage) << "cannot be removed:" << entry.filePath();
            return false;
        }
    }
    return true;
}

} // namespace

QString profiles_root()
{
    return data_file_path(QStringLiteral("/PROFILE"));
}

QString profile_folder(const QString& name)
{
    return profile_file_path(name, QString());
}

QStringList profile_entries()
{
    const QString root = profiles_root();
    if (root.isEmpty())
        return {};
    // Plain files count towards the limits too, hidden entries do not. NoSort, because the order
    // is made below.
    QStringList entries = QDir(root).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QString default_profile_name(int slot)
{
    return QStringLiteral("PROFILE %1").arg(slot + 1);
}

bool is_default_profile_name(const QString& name)
{
    // The comparison is exact: "profile 1" and "PROFILE 7" are not built-in names.
    for (int slot = 0; slot < profile_slot_count; ++slot) {
        if (name == default_profile_name(slot))
            return true;
    }
    return false;
}

bool profile_add_allowed()
{
    // The count is taken before adding: 14 entries still allow a fifteenth, 15 refuse.
    return profile_entries().size() <= max_entries_for_add;
}

bool profile_copy_allowed()
{
    return profile_entries().size() <= max_entries_for_copy;
}

QString new_profile_name()
{
    // The lowest free number wins, so a gap is filled: with 1..6 and 8 present the result is
    // "PROFILE 7". Empty when all are taken.
    for (int i = 1; i <= max_new_profiles; ++i) {
        const QString name = QStringLiteral("PROFILE %1").arg(i);
        if (!name_taken(name))
            return name;
    }
    return QString();
}

QString copied_profile_name(const QString& current)
{
    // One known suffix is dropped first, so copying "Night_02" tries "Night_01", "Night_02" and so
    // on instead of "Night_02_01". "_15" is not a known suffix: "Night_15" gives "Night_15_01".
    QString base = current;
    for (int i = 1; i <= max_copy_suffix; ++i) {
        const QString suffix = copy_suffix(i);
        if (current.endsWith(suffix, Qt::CaseInsensitive)) {
            base = current.left(current.indexOf(suffix, 0, Qt::CaseInsensitive));
            break;
        }
    }
    for (int j = 1; j <= max_copy_suffix; ++j) {
        const QString name = base + copy_suffix(j);
        if (!name_taken(name))
            return name;
    }
    return QString();
}

QString profile_name_forbidden_characters()
{
    return QStringLiteral("*|\\:<>?/\"");
}

name_refusal profile_rename_refusal(const QString& current, const QString& wanted)
{
    // Checked first, so a folder that may not be renamed is reported as such whatever the wanted
    // name is.
    if (!is_safe_path_name(current) || is_default_profile_name(current)) {
        qCDebug(lcStorage) << "folder may not be renamed:" << current;
        return name_refusal::fixed;
    }
    name_refusal why = path_name_refusal(wanted, profile_name_forbidden_characters());
    // Reserved goes before taken, because a built-in folder usually exists and would otherwise be
    // reported as merely taken. Wanting the current name again gives taken while its folder
    // exists.
    if (why == name_refusal::none && is_default_profile_name(wanted))
        why = name_refusal::reserved;
    else if (why == name_refusal::none && name_taken(wanted))
        why = name_refusal::taken;
    if (why != name_refusal::none)
        qCDebug(lcStorage) << "new folder name refused:" << wanted;
    return why;
}

bool profile_rename_allowed(const QString& current, const QString& wanted)
{
    return profile_rename_refusal(current, wanted) == name_refusal::none;
}

// Returns 0 or an errno value. The naming rules are not checked here; profile_rename_refusal() has
// to be asked first.
int rename_profile_folder(const QString& current, const QString& wanted)
{
    const QString root = profiles_root();
    if (!user_may_write(root)) {
        qCDebug(lcStorage) << "PROFILE is write-protected, not renamed:" << current;
        return EACCES;
    }
    const QByteArray from = QFile::encodeName(profile_folder(current));
    const QByteArray to = QFile::encodeName(profile_folder(wanted));
    if (from.isEmpty() || to.isEmpty())
        return EINVAL;
    // Check and rename are one step, so a folder that appeared after the name was checked is not
    // replaced; a plain rename would replace an empty one.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Saved at once, since later calls may change errno; it is also what is returned when the
    // fallback fails.
    const int error = errno;
    // A file system without the no-replace rename: Qt's own checks instead.
    if ((error == EINVAL || error == ENOSYS) && QDir(root).rename(current, wanted))
        return 0;
    qCDebug(lcStorage) << "folder not renamed:" << current << wanted << error;
    return error;
}

QString no_linked_folder_reason()
{
    return QCoreApplication::translate("profile_folders",
                                       "No profile folder is linked to this profile (the program's data folder is "
                                       "missing or cannot be written).");
}

bool copy_directory(const QString& source, const QString& target)
{
    qCDebug(lcStorage) << "copy_directory()" << source << target;
    const QFileInfo from(source);
    if (!from.isDir() || from.isSymLink()) {
        qCDebug(lcStorage) << "not a folder, not copied:" << source;
        return false;
    }
    // This also protects the clean-up below: the folder removed after a failed copy is one this
    // call created.
    if (entry_exists(target)) {
        qCDebug(lcStorage) << "target exists, not copied:" << target;
        return false;
    }
    // A folder copied into itself would copy its own copy without end.
    const QString source_path = from.canonicalFilePath();
    // The target does not exist yet and has no canonical path, so its parent is resolved instead;
    // empty means the parent is missing.
    const QString target_parent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    // The added "/" keeps siblings apart: "/x/AB" is not inside "/x/A".
    if (target_parent.isEmpty() || target_parent == source_path
        || target_parent.startsWith(source_path + QLatin1Char('/'))) {
        qCDebug(lcStorage) << "target lies inside the source, not copied:" << target;
        return false;
    }
    if (!QDir().mkdir(target)) {
        qCDebug(lcStorage) << "cannot create" << target;
        return false;
    }
    if (copy_missing_files(source, target))
        return true;
    qCDebug(lcStorage) << "copy failed, partial copy removed:" << target;
    remove_directory(target);
    return false;
}

bool directory_removable(const QString& path)
{
    const QFileInfo info(path);
    // Nothing there counts as removable, matching remove_directory(), which then returns true.
    if (!entry_exists(path))
        return true;
    if (!may_change_folder(info.absolutePath()))
        return false;
    if (info.isSymLink() || !info.isDir())
        return true;
    // The folder itself is tested first, because content_removable() relies on it being writable.
    return may_change_folder(path) && content_removable(path);
}

bool remove_directory(const QString& path)
{
    qCDebug(lcStorage) << "remove_directory()" << path;
    const QFileInfo info(path);
    // The link test comes first because exists() follows links: a dangling link would otherwise
    // pass for already removed.
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (!info.exists())
        return true;
    // Hidden and System bring in dot files and broken links; any entry left out would make the
    // final rmdir fail.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is deleted as a link; recursing would empty the folder it points to.
        const bool removed = (entry.isDir() && !entry.isSymLink()) ? remove_directory(entry.filePath())
                                                                  : QFile::remove(entry.filePath());
        // Stops at the first failure, and what was removed before it stays gone, so ask
        // directory_removable() beforehand.
        if (!removed) {
            qCDebug(lcStorage) << "cannot remove" << entry.filePath();
            return false;
        }
    }
    return QDir().rmdir(path);
}
