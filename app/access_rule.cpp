/*
 * Looks for the udev rule by testing candidate paths in the order they are listed, and builds the
 * shell commands that put it to use. The folders and copies come in through a places value, so the
 * lookups hold no state and simply report the first regular file found, or an empty string.
 */
#include "app/access_rule.h"

#include <QDir>
#include <QFileInfo>

namespace access_rule {
namespace {

QString first_existing(const QStringList& files)
{
    for (const QString& file : files) {
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

// Single quotes keep a path with spaces one word for the shell.
QString quoted(const QString& path)
{
    // The replacement works in place, so it needs a copy. A quote inside the path closes the
    // string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
    QString inner = path;
    return QLatin1Char('\'') + inner.replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

QString file_name()
{
    return QStringLiteral("60-z9-ore.rules");
}

places default_places(const QString& application_folder)
{
    places where;
    where.udev_folders = QStringList{ QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                           QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d") };
    where.own_copies = QStringList{ QDir::cleanPath(application_folder + QStringLiteral("/../udev/rules.d/") + file_name()),
                         QStringLiteral(Z9_SOURCE_RULE) };
    return where;
}

QString installed(const places& where)
{
    QStringList files;
    for (const QString& folder : where.udev_folders)
        files.append(folder + QLatin1Char('/') + file_name());
    return first_existing(files);
}

QString own_copy(const places& where)
{
    return first_existing(where.own_copies);
}

QString install_command(const QString& rule)
{
    // The && runs the reload only after the copy succeeded.
    return QStringLiteral("sudo cp ") + quoted(rule) + QStringLiteral(" /etc/udev/rules.d/ && ") + reload_command();
}

QString reload_command()
{
    return QStringLiteral("sudo udevadm control --reload");
}

} // namespace access_rule
