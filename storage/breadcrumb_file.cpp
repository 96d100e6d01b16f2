#include "storage/breadcrumb_file.h"

#include "platform/whole_file_write.h"
#include "storage/ini_access.h"
#include "storage/ini_document.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

const QByteArray setting_section = "Setting";

// The line without the carriage return a file written on Windows carries.
QByteArray line_text(const QByteArray& line)
{
    return line.endsWith('\r') ? line.left(line.size() - 1) : line;
}

bool is_section(const QByteArray& text)
{
    const QByteArray trimmed = text.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

QByteArray section_name(const QByteArray& text)
{
    const QByteArray trimmed = text.trimmed();
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// The key of an entry line, empty for anything else.
QByteArray key_of(const QByteArray& text)
{
    const int equals = text.indexOf('=');
    return equals > 0 && !text.trimmed().startsWith(';') ? text.left(equals).trimmed() : QByteArray();
}

} // namespace

QByteArray ini_with_setting(const QByteArray& file, const QString& key, const QString& value)
{
    const QByteArray key_bytes = key.toUtf8();
    const QByteArray entry = key_bytes + '=' + ini_escaped_value(value);

    QList<QByteArray> lines = file.split('\n');
    // A file ending in a line break splits into a last empty piece.
    const bool ends_with_break = file.isEmpty() || file.endsWith('\n');
    if (ends_with_break)
        lines.removeLast();

    bool in_setting = false;
    bool in_first_setting = false;
    bool replaced = false;
    // Where a new key goes: in the first "Setting" section, before the first
    // key that sorts after it, as Qt's writer orders them, else after the
    // section's last line.
    int insert_at = -1;
    bool insert_found = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray text = line_text(lines.at(i));
        if (is_section(text)) {
            in_setting = section_name(text) == setting_section;
            in_first_setting = in_setting && insert_at < 0;
            if (in_first_setting)
                insert_at = i + 1;
            continue;
        }
        const QByteArray key = key_of(text);
        if (in_setting && key == key_bytes) {
            lines[i] = entry + (lines.at(i).endsWith('\r') ? "\r" : "");
            replaced = true;
        }
        if (!in_first_setting || insert_found || text.trimmed().isEmpty())
            continue;
        if (!key.isEmpty() && key > key_bytes)
            insert_found = true;
        else
            insert_at = i + 1;
    }

    if (!replaced && insert_at >= 0) {
        lines.insert(insert_at, entry);
    } else if (!replaced) {
        if (!lines.isEmpty())
            lines.append(QByteArray());
        lines.append('[' + setting_section + ']');
        lines.append(entry);
    }
    return lines.join('\n') + '\n';
}

bool write_breadcrumb_setting(const QString& path, const QString& key, const QString& value)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (info.exists() && !info.isFile()) || !QDir().mkpath(info.absolutePath())) {
        qCDebug(lcStorage) << "cannot write the start-up log:" << path;
        return false;
    }
    QByteArray content;
    QFile current(path);
    if (info.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            qCDebug(lcStorage) << "cannot read the start-up log:" << path << current.errorString();
            return false;
        }
        content = current.read(max_ini_file_size + 1);
        // An over-size log would be read and written whole at every step of
        // the start: it is started afresh instead, like a missing one.
        if (content.size() > max_ini_file_size) {
            qCDebug(lcStorage) << "start-up log over 1 MiB, started afresh:" << path;
            content.clear();
        }
    }
    return write_whole_file(path, ini_with_setting(content, key, value), file_sync::page_cache);
}
