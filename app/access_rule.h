#pragma once

#include <QString>
#include <QStringList>

// Where the program's udev rule is, so the plug-in page names the step that
// gives the user access: only a replug when udev already reads the rule,
// otherwise the copy of the rule this program has (installed beside it, or
// in the source checkout its build tree was made from).
namespace access_rule {

QString file_name();

struct places
{
    QStringList udev_folders;   // the folders udev reads rules from
    QStringList own_copies;     // the program's copies, the preferred first
};

// The folders udev reads, and the copies next to the program folder
// (`<prefix>/lib/udev/rules.d` beside `<prefix>/lib/z9-ore/`) and in the
// source checkout.
places default_places(const QString& application_folder);

// The rule as udev reads it, "" when no udev folder holds it.
QString installed(const places& where);

// The first of the program's copies that exists, "" when none does.
QString own_copy(const places& where);

// The shell command that installs `rule` and makes udev read it.
QString install_command(const QString& rule);

// The shell command that makes udev read its rules again.
QString reload_command();

} // namespace access_rule
