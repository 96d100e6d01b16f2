#include "storage/macro_names.h"

#include "storage/data_paths.h"

#include <QDir>

namespace {

QString macro_folder()
{
    return data_file_path(QStringLiteral("/macrofile"));
}

} // namespace

QStringList macro_folder_entries()
{
    return folder_entries(macro_folder());
}

QStringList macro_entry_names()
{
    QStringList names;
    for (const QString& entry : macro_folder_entries()) {
        const int ini = entry.indexOf(QLatin1String(".ini"));
        names.append(ini < 0 ? entry : entry.left(ini));
    }
    return names;
}

int new_macro_number(bool text_macro)
{
    const QString folder = macro_folder();
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (folder_entries(folder).size() >= max_macro_files)
        return 0;
    const QString prefix = text_macro ? QStringLiteral("Text ") : QStringLiteral("Macro ");
    for (int n = 1; n <= max_macro_files; ++n) {
        if (!entry_exists(dir.filePath(prefix + QString::number(n) + QStringLiteral(".ini"))))
            return n;
    }
    return 0;
}
