#include "qt_ini_reference.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QString described(const QVariant& value)
{
    const QString text = value.type() == QVariant::StringList
                             ? QStringLiteral("list(%1)").arg(value.toStringList().join(QStringLiteral("|")))
                             : value.isValid() ? QStringLiteral("text(%1)").arg(value.toString())
                                               : QStringLiteral("invalid");
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(" ()|/@,"));
}

// A path no call has used before, in a folder kept for the process: a new
// folder per call costs more than the comparison itself.
QString new_path()
{
    static QTemporaryDir folder;
    static int calls = 0;
    if (!folder.isValid())
        qFatal("no temporary folder");
    return folder.filePath(QStringLiteral("%1.ini").arg(++calls));
}

// QSettings keeps what it parsed of a file in a process-wide cache after the
// object is gone, unless the file was empty when it last looked. With the
// file removed, a sync() looks again and finds it empty, so nothing of this
// call outlives it: the fuzz target's leak check needs every input to free
// all it allocates.
void forget(QSettings& settings, QFile& file)
{
    file.remove();
    settings.sync();
}

} // namespace

ini_map qt_read_ini(const QByteArray& content)
{
    const QString path = new_path();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    ini_map values;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) {
            // value() normalises the key, so it would find another key's value.
            const QVariant value = is_normalised_ini_key(key) ? settings.value(key) : QVariant();
            values.insert(key, value.type() == QVariant::List ? QVariant(value.toStringList()) : value);
        }
        forget(settings, file);
    }
    return values;
}

QByteArray qt_written_ini(const ini_map& values)
{
    QSettings settings(new_path(), QSettings::IniFormat);
    // The same bytes, without waiting for the disk on every call.
    settings.setAtomicSyncRequired(false);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    QFile file(settings.fileName());
    const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    forget(settings, file);
    return written;
}

QStringList ini_read_differences(const ini_map& ours, const ini_map& qt)
{
    QStringList differences;
    if (ours.keys() != qt.keys()) {
        differences.append(QStringLiteral("keys: ours %1, Qt's %2")
                               .arg(described(QStringList(ours.keys())), described(QStringList(qt.keys()))));
        return differences;
    }
    for (auto it = qt.cbegin(); it != qt.cend(); ++it) {
        if (it.value().isValid() && ours.value(it.key()) != it.value())
            differences.append(QStringLiteral("%1: ours %2, Qt's %3")
                                   .arg(described(it.key()), described(ours.value(it.key())), described(it.value())));
    }
    return differences;
}

bool is_normalised_ini_key(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
           && !key.contains(QLatin1String("//"));
}
