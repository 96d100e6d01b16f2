/*
 * Reads and writes INI files as whole documents, with bounded_document as the one place that loads
 * and bounds them. The readers take only the values from it, while ini_write_texts also asks for
 * the written forms, merges its entries into the document and hands the bytes to write_whole_file.
 * Stored files are read with the "Setting/" prefix added and a failed read gives empty texts; a
 * foreign file is read with full keys and a failed read gives no list.
 */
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

// A file as read: what it holds, nothing when it is missing, not a regular
// file, unreadable, over the size bound or its keys spell more than the
// reader takes; too_large tells the last two apart.
struct read_file
{
    std::optional<ini_document> document;
    // Lets ini_write_texts replace a file that is over a bound, yet refuse one that it merely
    // cannot read.
    bool too_large = false;
};

read_file bounded_document(const QString& path, ini_written_forms forms = ini_written_forms::dropped)
{
    const std::optional<QByteArray> content = read_regular_file(path, max_ini_file_size);
    // The failed read gives no reason, so the size is asked for afterwards. A missing file has
    // size 0 and one of exactly 1048576 bytes is not over the bound, so neither counts as too
    // large.
    if (!content)
        return { std::nullopt, QFileInfo(path).size() > max_ini_file_size };
    ini_document document = parsed_ini(*content, forms);
    if (document.over_bound) {
        qCDebug(lcStorage) << "keys spelling more than the reader takes, read as missing:" << path;
        return { std::nullopt, true };
    }
    if (document.verbatim_forms)
        qCDebug(lcStorage) << "values in a typed form read as their text:" << path;
    return { std::move(document), false };
}

std::optional<ini_map> bounded_values(const QString& path)
{
    std::optional<ini_document> document = bounded_document(path).document;
    if (!document)
        return std::nullopt;
    return std::move(document->values);
}

// Gives one text per key, in the order of keys, even when values is empty.
QStringList texts_of(const ini_map& values, const QString& prefix, const QStringList& keys)
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const QString& key : keys)
        texts.append(ini_text(values.value(prefix + key)));
    return texts;
}

} // namespace

// The keys set the length: with two keys and three values the third value is dropped.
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
    // constFirst needs a list that is not empty, which holds because one key always gives one
    // text.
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
    // exists() follows a link, so a missing file and a dangling link both start from an empty
    // document and do not count as unreadable.
    const read_file read =
        info.exists() ? bounded_document(path, ini_written_forms::kept) : read_file { ini_document(), false };
    const std::optional<ini_document>& document = read.document;
    if (!document && !link && !read.too_large) {
        qCDebug(lcStorage) << "cannot read, not written:" << path;
        return false;
    }
    if (!document)
        qCDebug(lcStorage) << (link ? "a link to no readable file, replaced by the values written:"
                                    : "too large to read, replaced by the values written:")
                           << path;
    // Starts from all that was read, other sections included, so what the entries do not name is
    // written back.
    ini_document merged = document.value_or(ini_document());
    for (const auto& entry : entries)
        set_ini_text(merged, setting_prefix + entry.first, entry.second);
    return write_whole_file(path, written_ini(merged.values, merged.written_forms), file_sync::disk);
}

bool ini_writable(const QString& path)
{
    // A link is not asked whether it is readable, because ini_write_texts replaces it even when
    // its target cannot be read.
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink() && !info.isReadable())
        return false;
    return whole_file_writable(path);
}
