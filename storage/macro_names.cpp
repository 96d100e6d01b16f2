#include "storage/macro_names.h"

#include "storage/data_paths.h"

#include <QDir>

int new_macro_number(bool text_macro)
{
    const QString folder = data_file_path(QStringLiteral("/macrofile"));
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    const int entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
    if (entries >= max_macro_files)
        return 0;
    const QString prefix = text_macro ? QStringLiteral("Text ") : QStringLiteral("Macro ");
    for (int n = 1; n <= max_macro_files; ++n) {
        if (!entry_exists(dir.filePath(prefix + QString::number(n) + QStringLiteral(".ini"))))
            return n;
    }
    return 0;
}
