#include "storage/ini_access.h"

#include "platform/bounded_file.h"
#include "platform/whole_file_write.h"
#include "storage/ini_document.h"
#include "storage/ini_values.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString setting_prefix = QStringLiteral("Setting/");

// The values of a file: nothing when it is missing, not a regular file,
// unreadable or over the size bound.
std::optional<ini_map> bounded_values(const QString& path)
{
    const std::optional<QByteArray> content = read_regular_file(path, max_ini_file_size);
    if (!content)
        return std::nullopt;
    bool verbatim_forms = false;
    ini_map values = read_ini(*content, &verbatim_forms);
    if (verbatim_forms)
        qCDebug(lcStorage) << "values in a typed form read as their text:" << path;
    return values;
}

QStringList texts_of(const ini_map& values, const QString& prefix, const QStringList& keys)
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const QString& key : keys)
        texts.append(ini_text(values.value(prefix + key)));
    return texts;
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
    return texts_of(bounded_values(path).value_or(ini_map()), setting_prefix, keys);
}

std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys)
{
    const std::optional<ini_map> values = bounded_values(path);
    if (!values) {
        qCDebug(lcStorage) << "not a readable file of at most 1 MiB, refused:" << path;
        return std::nullopt;
    }
    return texts_of(*values, QString(), keys);
}

QString ini_read_text(const QString& path, const QString& key)
{
    return ini_read_texts(path, { key }).constFirst();
}

bool ini_write_texts(const QString& path, const ini_entries& entries)
{
    if (path.isEmpty())
        return false;
    // A link there is replaced by the file written, as the guarded writer
    // does; its values are kept only when it names a readable file.
    const QFileInfo info(path);
    const bool link = info.isSymLink();
    if (!link && info.exists() && !info.isFile()) {
        qCDebug(lcStorage) << "a folder, pipe or device stands where the file should be, not written:" << path;
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        qCDebug(lcStorage) << "cannot create the folder of" << path;
        return false;
    }
    std::optional<ini_map> values = info.exists() ? bounded_values(path) : ini_map();
    if (!values && !link && info.size() <= max_ini_file_size) {
        qCDebug(lcStorage) << "cannot read, not written:" << path;
        return false;
    }
    if (!values)
        qCDebug(lcStorage) << (link ? "a link to no readable file, replaced by the values written:"
                                    : "over 1 MiB, replaced by the values written:")
                           << path;
    ini_map merged = values.value_or(ini_map());
    for (const auto& entry : entries)
        merged.insert(setting_prefix + entry.first, entry.second);
    return write_whole_file(path, written_ini(merged), file_sync::disk);
}
