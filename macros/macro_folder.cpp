/*
 * Does the file work behind the panel's actions and reports back through return values and the
 * log, without showing messages. Delete, copy and export look the macro up by name first, and an
 * empty path ends them before a file is touched. Delete and copy also ask whether the folder takes
 * changes.
 */
#include "macros/macro_folder.h"

#include "macros/macro_file_rules.h"
#include "macros/macro_log.h"
#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/macro_names.h"
#include "storage/readini.h"

#include <QFile>
#include <QFileInfo>

QString macro_folder_path()
{
    return data_file_path(QStringLiteral("/macrofile"));
}

bool delete_macro(const QString& name)
{
    // Checked here as well as in the panel, so no caller can delete a protected macro.
    if (is_protected_macro(name))
        return false;
    const QString path = macro_file_path(name);
    const bool removed = !path.isEmpty() && macro_folder_takes_changes() && QFile::remove(path);
    qCDebug(lcMacros) << "delete" << name << removed;
    return removed;
}

QStringList profiles_using_macro(const QString& name)
{
    QStringList users;
    for (const QString& profile : profiles_with_keys()) {
        if (macros_bound_in(profile).contains(name))
            users.append(profile);
    }
    return users;
}

macro_copy copy_macro(const QString& name)
{
    const QString source = macro_file_path(name);
    if (source.isEmpty() || macro_entry_names().size() > max_macros_for_copy)
        return {};
    const QString base = copy_base_name(name);
    const QStringList bound = macros_bound_by_keys();
    for (int k = 1; k <= max_copy_number; ++k) {
        const QString candidate = copy_name(base, k);
        // Numbering starts at 1 even for a copy of a copy: copying "Fire_02" tries "Fire_01" first
        // and takes the first free name.
        if (!is_free_macro_name(candidate, bound))
            continue;
        const bool copied = macro_folder_takes_changes() && QFile::copy(source, macro_file_path(candidate));
        qCDebug(lcMacros) << "copy" << name << "to" << candidate << copied;
        // A failed write ends the search; later numbers are not tried, as only a taken name moves
        // on to the next.
        return copied ? macro_copy{ candidate, false } : macro_copy{ QString(), true };
    }
    return {};
}

bool export_macro(const QString& name, const QString& path)
{
    if (macro_file_path(name).isEmpty())
        return false;
    const bool written = write_whole_file(path, macro_export_text(readini::readini_file(name)));
    qCDebug(lcMacros) << "export" << name << "to" << path << written;
    return written;
}

QString import_macro_name(const QString& path)
{
    // Cuts at the first dot: "My.macro.ini" gives "My", while ".ini" gives an empty name, which
    // import_macro then refuses.
    return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
}

QString import_macro(const QString& path)
{
    const QString name = import_macro_name(path);
    if (!is_acceptable_macro_name(name)) {
        qCDebug(lcMacros) << "import name refused" << name;
        return QString();
    }
    const bool imported = readini::import_macro_file(path, name);
    qCDebug(lcMacros) << "import" << path << "as" << name << imported;
    return imported ? name : QString();
}
