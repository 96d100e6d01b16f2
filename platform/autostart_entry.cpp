/*
 * Switches the program's start at login on and off by writing or removing one desktop file. The
 * file itself is the state: set_enabled asks is_present first, which reads the file, takes the
 * program out of its Exec line and compares file names. Writing and reading mirror each other, so
 * what quote_exec_argument escapes, first_exec_argument must undo; a change to one needs the
 * matching change in the other.
 */
#include "autostart_entry.h"

#include "platform/bounded_file.h"
#include "platform/whole_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

// The category starts at info level, so the debug messages below stay off until logging rules
// enable them.
Q_LOGGING_CATEGORY(lcAutostart, "z9.platform.autostart", QtInfoMsg)

namespace {

constexpr qint64 largest_entry = 64 * 1024;

// Characters that must carry a backslash inside a quoted Exec argument.
bool needs_escape(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
           || c == QLatin1Char('\\');
}

QString quote_exec_argument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (needs_escape(c))
            quoted += QLatin1Char('\\');
        quoted += c;
        // A single % starts a field code in Exec, so it is doubled: /opt/a$b/50% becomes
        // "/opt/a\$b/50%%", quotes included.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    return quoted + QLatin1Char('"');
}

QString first_exec_argument(const QString& exec)
{
    QString argument;
    // Without quotes the program ends at the first space, and backslashes are kept as they are.
    if (!exec.startsWith(QLatin1Char('"')))
        return exec.section(QLatin1Char(' '), 0, 0).replace(QStringLiteral("%%"), QStringLiteral("%"));
    // Starts behind the opening quote and stops at the first unescaped one, so "/opt/a\$b/50%%"
    // --x gives /opt/a$b/50% and the arguments after it are dropped.
    for (int i = 1; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('"'))
            return argument;
        if (c == QLatin1Char('\\') && i + 1 < exec.size())
            argument += exec.at(++i);
        else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%'))
            argument += exec.at(++i);
        else
            argument += c;
    }
    return QString();   // no closing quote: not a usable line
}

} // namespace

autostart_entry::autostart_entry(QString entry_path, QString program)
    : entry_path_(std::move(entry_path))
    , program_(std::move(program))
{
}

QString autostart_entry::default_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/Z9 ORE.desktop");
}

QByteArray autostart_entry::entry_text(const QString& program)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Z9 ORE\n"
                                  "Comment=Z9 ORE keyboard companion\n"
                                  "Exec=");
    text += quote_exec_argument(program);
    text += QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

QString autostart_entry::exec_program(const QByteArray& entry)
{
    // Other groups, such as desktop actions, may have Exec lines of their own; the first one
    // inside [Desktop Entry] counts.
    bool in_main_group = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            in_main_group = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (in_main_group && line.startsWith(QStringLiteral("Exec=")))
            return first_exec_argument(line.mid(5).trimmed());
    }
    return QString();
}

bool autostart_entry::is_present() const
{
    // A pipe, device or link in its place is not ours: it is not read (a pipe
    // would hold the window up, a device might never end).
    const std::optional<QByteArray> text = read_regular_file(entry_path_, largest_entry, file_links::refused);
    const bool present = text && QFileInfo(exec_program(*text)).fileName() == QFileInfo(program_).fileName();
    qCDebug(lcAutostart) << "isRegist : " << present;
    return present;
}

bool autostart_entry::set_enabled(bool on)
{
    const bool present = is_present();
    // Another program's entry at this path counts as absent: switching off then reports success
    // and leaves it there, while switching on goes on to replace it.
    if (on == present)
        return true;
    if (!on) {
        const bool removed = QFile::remove(entry_path_);
        qCDebug(lcAutostart) << (removed ? "delete success" : "delete fffffff");
        return removed;
    }
    qCDebug(lcAutostart) << "isAutoRunEXE:true";
    // mkpath also succeeds when the folder already exists, so a false here means it could not be
    // made.
    if (!QDir().mkpath(QFileInfo(entry_path_).absolutePath()))
        return false;
    // The entry replaces a link in its place, never what the link names; a
    // folder, pipe or device there is left alone.
    return write_whole_file(entry_path_, entry_text(program_));
}
