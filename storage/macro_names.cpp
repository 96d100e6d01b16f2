/*
 * Lists the macros on disk, collects the macro names that keys of the profiles are bound to, and
 * joins both to pick a number for a new macro. A name has to be unused on both sides, since a
 * binding can outlive its file. Nothing is cached: each call looks at the folder and the profile
 * files again.
 */
#include "storage/macro_names.h"

#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/ini_values.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString macro_folder()
{
    return data_file_path(QStringLiteral("/macrofile"));
}

} // namespace

QStringList macro_entry_names()
{
    // An empty path has to stop here, because QDir takes it as the current directory and would
    // list the .ini files there.
    const QString folder = macro_folder();
    if (folder.isEmpty())
        return {};
    QStringList names;
    // Case-sensitive: a macro named n opens n + ".ini", never n + ".INI".
    const QFileInfoList files = QDir(folder).entryInfoList({ QStringLiteral("*.ini") },
                                                           QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive,
                                                           QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName();
        if (is_safe_path_name(name))
            names.append(name);
    }
    return names;
}

bool macro_folder_takes_changes()
{
    const QString folder = macro_folder();
    return !folder.isEmpty() && (!QFileInfo::exists(folder) || user_may_write(folder));
}

QStringList profiles_with_keys()
{
    QStringList profiles = profile_entries();
    // The test against the growing list also drops a folder that two slots link to.
    for (const QString& linked : readini::readini_profile_connect()) {
        if (!linked.isEmpty() && !profiles.contains(linked))
            profiles.append(linked);
    }
    return profiles;
}

QStringList macros_bound_in(const QString& profile)
{
    const QString macro_kind = QStringLiteral("2");
    const std::array<QString, 3> lists = readini::readini_macro_system_file(profile);
    const QStringList kinds = lists[0].split(QLatin1Char(','));
    const QStringList values = lists[1].split(QLatin1Char(','));
    QStringList names;
    for (int key = 0; key < std::min(kinds.size(), values.size()); ++key) {
        if (kinds.at(key) == macro_kind && !names.contains(values.at(key)))
            names.append(values.at(key));
    }
    return names;
}

QStringList macros_bound_by_keys()
{
    QStringList names;
    for (const QString& profile : profiles_with_keys())
        names.append(macros_bound_in(profile));
    names.removeDuplicates();
    return names;
}

bool is_free_macro_name(const QString& name, const QStringList& bound)
{
    // A name that gives no path cannot be stored and so is not free. The caller passes the bound
    // names in, so the profiles are read once for a whole series of candidates.
    const QString path = macro_file_path(name);
    return !path.isEmpty() && !entry_exists(path) && !bound.contains(name);
}

int new_macro_number(bool text_macro)
{
    if (macro_folder().isEmpty() || macro_entry_names().size() >= max_macro_files)
        return 0;
    const QString prefix = text_macro ? QStringLiteral("Text ") : QStringLiteral("Macro ");
    const QStringList bound = macros_bound_by_keys();
    // Names keys are bound to may push the number past the fifteen a full
    // folder would use.
    const int last = max_macro_files + int(bound.size());
    // At most 14 macros are listed here, so with the bound names they cannot use up all
    // candidates: 14 files and 2 bound names leave 17 numbers to try. Unlisted entries such as
    // symbolic links also take names, so the search can still end with 0.
    for (int n = 1; n <= last; ++n) {
        if (is_free_macro_name(prefix + QString::number(n), bound))
            return n;
    }
    return 0;
}
