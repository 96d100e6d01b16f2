#include "storage/ini_access.h"

#include "storage/ini_values.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {
const QString setting_group = QStringLiteral("Setting");
}

ini_entries paired_entries(const QStringList& keys, const QStringList& values)
{
    ini_entries entries;
    for (int i = 0; i < keys.size(); ++i)
        entries.append({ keys.at(i), i < values.size() ? values.at(i) : QString() });
    return entries;
}

QStringList ini_read_texts(const QString& path, const QStringList& keys)
{
    QStringList values;
    values.reserve(keys.size());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        for (int i = 0; i < keys.size(); ++i)
            values.append(QString());
        return values;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(setting_group);
    for (const QString& key : keys)
        values.append(ini_text(settings.value(key, QString())));
    settings.endGroup();
    return values;
}

std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > max_foreign_ini_size) {
        qCDebug(lcStorage) << "not a readable file of at most 1 MiB, refused:" << path;
        return std::nullopt;
    }
    QTemporaryDir copy_folder;
    const QString copy = copy_folder.filePath(QStringLiteral("copy.ini"));
    if (!copy_folder.isValid() || !QFile::copy(path, copy)) {
        qCDebug(lcStorage) << "cannot read" << path;
        return std::nullopt;
    }
    QSettings settings(copy, QSettings::IniFormat);
    QStringList values;
    for (const QString& key : keys)
        values.append(ini_text(settings.value(key, QString())));
    return values;
}

QString ini_read_text(const QString& path, const QString& key)
{
    return ini_read_texts(path, { key }).constFirst();
}

bool ini_write_texts(const QString& path, const ini_entries& entries)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isDir()) {
        qCDebug(lcStorage) << "a folder stands where the file should be, not written:" << path;
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        qCDebug(lcStorage) << "cannot create the folder of" << path;
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(setting_group);
    for (const auto& entry : entries)
        settings.setValue(entry.first, entry.second);
    settings.endGroup();
    settings.sync();
    // A format error only means the old file held lines the reader skipped;
    // the new values are written all the same.
    if (settings.status() == QSettings::AccessError) {
        qCDebug(lcStorage) << "writing failed:" << path << settings.status();
        return false;
    }
    return true;
}
