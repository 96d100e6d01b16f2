#include "storage/macro_names.h"

#include "storage/data_paths.h"
#include "storage/ini_values.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString macro_folder()
{
    return data_file_path(QStringLiteral("/macrofile"));
}

} // namespace

QStringList macro_entry_names()
{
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

int new_macro_number(bool text_macro)
{
    const QString folder = macro_folder();
    if (folder.isEmpty() || macro_entry_names().size() >= max_macro_files)
        return 0;
    const QDir dir(folder);
    const QString prefix = text_macro ? QStringLiteral("Text ") : QStringLiteral("Macro ");
    for (int n = 1; n <= max_macro_files; ++n) {
        if (!entry_exists(dir.filePath(prefix + QString::number(n) + QStringLiteral(".ini"))))
            return n;
    }
    return 0;
}
