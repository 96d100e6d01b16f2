#include "storage/ini_access.h"

#include "platform/bounded_file.h"
#include "storage/ini_values.h"
#include "storage/serialised_values.h"
#include "storage/storage_log.h"
#include "storage/whole_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString setting_group = QStringLiteral("Setting");

// The content without the lines Qt would decode through QDataStream; sets
// clean, when asked, to whether there were none.
QByteArray readable(const QByteArray& content, const QString& path, bool* clean = nullptr)
{
    int removed = 0;
    const QByteArray kept = without_serialised_values(content, &removed);
    if (clean)
        *clean = removed == 0;
    if (removed != 0)
        qCDebug(lcStorage) << removed << "lines with serialised values read as missing:" << path;
    return kept;
}

// The bytes of a file for the INI reader: nothing when it is missing, not a
// regular file, unreadable or over the size bound.
std::optional<QByteArray> bounded_content(const QString& path)
{
    return read_regular_file(path, max_ini_file_size);
}

// Qt parses a file it is handed whole, so the INI reader only ever sees a
// private copy of the checked content.
class private_ini_copy
{
public:
    explicit private_ini_copy(const QByteArray& content)
    {
        QFile file(path());
        valid_ = folder_.isValid() && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    bool valid() const { return valid_; }
    QString path() const { return folder_.filePath(QStringLiteral("copy.ini")); }

    QByteArray content() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    bool valid_ = false;
};

QStringList texts_of(const QString& path, const QString& group, const QStringList& keys)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    QStringList values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        values.append(ini_text(settings.value(key, QString())));
    return values;
}

bool write_settings(const QString& path, const ini_entries& entries)
{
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

} // namespace

ini_entries paired_entries(const QStringList& keys, const QStringList& values)
{
    ini_entries entries;
    for (int i = 0; i < keys.size(); ++i)
        entries.append({ keys.at(i), i < values.size() ? values.at(i) : QString() });
    return entries;
}

QStringList ini_read_texts(const QString& path, const QStringList& keys)
{
    const QStringList missing = QVector<QString>(keys.size()).toList();
    const std::optional<QByteArray> content = bounded_content(path);
    if (!content)
        return missing;
    bool clean = false;
    const QByteArray kept = readable(*content, path, &clean);
    // A checked stored file is parsed by Qt itself, which re-uses its parse
    // while the file is unchanged. Only the user's own programs write the
    // data folder, so the file is not expected to change in between.
    if (clean)
        return texts_of(path, setting_group, keys);
    const private_ini_copy copy(kept);
    return copy.valid() ? texts_of(copy.path(), setting_group, keys) : missing;
}

std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys)
{
    const std::optional<QByteArray> content = bounded_content(path);
    if (!content) {
        qCDebug(lcStorage) << "not a readable file of at most 1 MiB, refused:" << path;
        return std::nullopt;
    }
    // A file from outside is parsed only from a private copy: the source may
    // be changed meanwhile by whoever handed it over, and is never touched.
    const private_ini_copy copy(readable(*content, path));
    if (!copy.valid()) {
        qCDebug(lcStorage) << "cannot read" << path;
        return std::nullopt;
    }
    return texts_of(copy.path(), QString(), keys);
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
    if (info.exists() && !info.isFile()) {
        qCDebug(lcStorage) << "a folder, pipe or device stands where the file should be, not written:" << path;
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        qCDebug(lcStorage) << "cannot create the folder of" << path;
        return false;
    }
    if (!info.exists())
        return write_settings(path, entries);
    const std::optional<QByteArray> content = bounded_content(path);
    bool clean = false;
    const QByteArray kept = readable(content.value_or(QByteArray()), path, &clean);
    // A file that cannot be read is left to Qt, which reports the failure.
    const bool over_size = !content && info.size() > max_ini_file_size;
    if (clean && !over_size)
        return write_settings(path, entries);
    // Qt would parse the old content before merging the new values into it,
    // so the values are merged into a private copy of what a read sees (the
    // file without its serialised values, or nothing for a file over the
    // bound), which then replaces the file.
    qCDebug(lcStorage) << "rewritten from its readable content:" << path;
    const private_ini_copy copy(kept);
    return copy.valid() && write_settings(copy.path(), entries) && write_whole_file(path, copy.content());
}
