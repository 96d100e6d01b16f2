#include "macros/macro_folder.h"

#include "macros/macro_file_rules.h"
#include "macros/macro_log.h"
#include "storage/data_paths.h"
#include "storage/macro_names.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"
#include "storage/whole_file_write.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString macro_folder_path()
{
    return data_file_path(QStringLiteral("/macrofile"));
}

bool delete_macro(const QString& name)
{
    if (is_protected_macro(name))
        return false;
    const QString path = macro_file_path(name);
    const bool removed = !path.isEmpty() && QFile::remove(path);
    qCDebug(lcMacros) << "delete" << name << removed;
    return removed;
}

QStringList profiles_using_macro(const QString& name)
{
    // Kind "2" in a profile's key-assignment file binds the key to the macro
    // its value names.
    const QString macro_kind = QStringLiteral("2");
    QStringList users;
    for (const QString& profile : profile_entries()) {
        const std::array<QString, 3> lists = readini::readini_macro_system_file(profile);
        const QStringList kinds = lists[0].split(QLatin1Char(','));
        const QStringList values = lists[1].split(QLatin1Char(','));
        for (int key = 0; key < std::min(kinds.size(), values.size()); ++key) {
            if (kinds.at(key) == macro_kind && values.at(key) == name) {
                users.append(profile);
                break;
            }
        }
    }
    return users;
}

QString copy_macro(const QString& name)
{
    const QString source = macro_file_path(name);
    if (source.isEmpty() || macro_entry_names().size() > max_macros_for_copy)
        return QString();
    const QString base = copy_base_name(name);
    for (int k = 1; k <= max_copy_number; ++k) {
        const QString candidate = copy_name(base, k);
        const QString target = macro_file_path(candidate);
        if (target.isEmpty() || entry_exists(target))
            continue;
        const bool copied = QFile::copy(source, target);
        qCDebug(lcMacros) << "copy" << name << "to" << candidate << copied;
        return copied ? candidate : QString();
    }
    return QString();
}

name_refusal rename_macro(const QString& name, const QString& new_name)
{
    if (is_protected_macro(name))
        return name_refusal::fixed;
    const name_refusal why = macro_name_refusal(new_name);
    if (why != name_refusal::none)
        return why;
    const QString source = macro_file_path(name);
    const QString target = macro_file_path(new_name);
    if (source.isEmpty() || target.isEmpty())
        return name_refusal::failed;
    if (entry_exists(target))
        return name_refusal::taken;
    const bool renamed = QFile::rename(source, target);
    qCDebug(lcMacros) << "rename" << name << "to" << new_name << renamed;
    return renamed ? name_refusal::none : name_refusal::failed;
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
