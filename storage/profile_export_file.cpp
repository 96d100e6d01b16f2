#include "storage/profile_export_file.h"

#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/ini_document.h"
#include "storage/ini_values.h"
#include "storage/light_file_values.h"
#include "storage/macro_file_values.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString count_key = QStringLiteral("Setting/pattern");
const QString customized_section = QStringLiteral("Customized");
const QString macro_section = QStringLiteral("macro");
const QString apply_section = QStringLiteral("apply");

QString pattern_section(int number)
{
    return QStringLiteral("pattern%1").arg(number);
}

// The export file names the custom colours RColor, GColor, BColor, where
// CUSTOMIZED.ini says color_r, color_g, color_b.
QStringList exported_customized_keys()
{
    return { QStringLiteral("RColor"), QStringLiteral("GColor"), QStringLiteral("BColor") };
}

// Saved patterns counted as the profile's pattern list counts them: every
// visible file of the pattern folder but what a write cut short may have
// left, at most as many as a profile keeps.
int pattern_file_count(const QString& profile)
{
    const QString folder = profile_file_path(profile, QStringLiteral("/lightfile/pattern"));
    if (folder.isEmpty())
        return 0;
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return std::min<int>(int(std::count_if(files.cbegin(), files.cend(),
                                           [](const QString& name) { return !is_cut_short_write(name); })),
                         max_pattern_count);
}

class export_writer
{
public:
    void section(const QString& name) { text_ += '[' + name.toUtf8() + "]\n"; }

    void entries(const QStringList& keys, const QStringList& values)
    {
        for (const auto& entry : paired_entries(keys, values)) {
            // Always quoted, so that a list reads back as one text.
            QByteArray value = ini_escaped_value(entry.second);
            if (!value.startsWith('"'))
                value = '"' + value + '"';
            text_ += entry.first.toUtf8() + '=' + value + '\n';
        }
    }

    QByteArray text() const { return text_; }

private:
    QByteArray text_;
};

template <std::size_t N>
QStringList as_list(const std::array<QString, N>& values)
{
    return QStringList(values.cbegin(), values.cend());
}

// The repeat counts travel as one more key of the macro section, and only
// when the profile keeps any: a file without them reads as it always did,
// and readers that look keys up by name skip the key. They are bounded to
// the length of the kinds list, so every count stays with its key; empty
// when no key has one (the program stores a list of empty entries then).
QString repeat_counts_for(const QString& kinds, const QString& counts)
{
    const QString bounded = bounded_repeat_counts(counts, std::max(key_assignment_count, list_items(kinds)));
    const bool any = std::any_of(bounded.cbegin(), bounded.cend(), [](QChar c) { return c != QLatin1Char(','); });
    return any ? bounded : QString();
}

// The keys import_profile_file reads, "section/key", in the order it uses them.
QStringList import_keys()
{
    QStringList keys { count_key };
    for (int number = 1; number <= max_pattern_count; ++number) {
        for (const QString& key : pattern_keys())
            keys.append(pattern_section(number) + QLatin1Char('/') + key);
    }
    for (const QString& key : exported_customized_keys())
        keys.append(customized_section + QLatin1Char('/') + key);
    for (const QString& key : key_assignment_keys() + QStringList { repeat_count_key() })
        keys.append(macro_section + QLatin1Char('/') + key);
    for (const QString& key : light_record_keys())
        keys.append(apply_section + QLatin1Char('/') + key);
    return keys;
}

} // namespace

QByteArray profile_export_text(const QString& profile)
{
    if (!is_safe_path_name(profile)) {
        qCDebug(lcStorage) << "profile name refused, nothing exported:" << profile;
        return QByteArray();
    }
    export_writer out;
    const int count = pattern_file_count(profile);
    out.section(QStringLiteral("Setting"));
    out.entries({ QStringLiteral("pattern") }, { QString::number(count) });
    for (int index = 0; index < count; ++index) {
        out.section(pattern_section(index + 1));
        out.entries(pattern_keys(), as_list(readini::readini_light_pattern_file(index, profile)));
    }
    out.section(customized_section);
    out.entries(exported_customized_keys(), as_list(readini::readini_light_system_color_file(profile)));
    out.section(macro_section);
    const std::array<QString, 3> assignments = readini::readini_ini_file(profile);
    out.entries(key_assignment_keys(), as_list(assignments));
    const QString counts = repeat_counts_for(assignments[0], readini::readini_macro_repeat_counts(profile));
    if (!counts.isEmpty())
        out.entries({ repeat_count_key() }, { counts });
    out.section(apply_section);
    out.entries(light_record_keys(), as_list(readini::readini_profile_light_cmd(profile)));
    return out.text();
}

bool export_profile_file(const QString& profile, const QString& path)
{
    qCDebug(lcStorage) << "export_profile_file()" << profile << path;
    const QByteArray text = profile_export_text(profile);
    if (text.isEmpty())
        return false;
    return write_whole_file(path, text);
}

QString import_profile_name(const QString& path)
{
    const QString file_name = QFileInfo(path).fileName();
    return file_name.section(QLatin1Char('.'), 0, 0);
}

bool import_profile_file(const QString& path, const QString& profile)
{
    qCDebug(lcStorage) << "import_profile_file()" << path << profile;
    if (profile_folder(profile).isEmpty())
        return false;
    const std::optional<QStringList> read = ini_read_foreign_texts(path, import_keys());
    if (!read)
        return false;
    const QStringList& values = *read;
    const int count = clamped_number(values.at(0), 0, max_pattern_count);
    int at = 1;
    auto next = [&values, &at](const QStringList& keys) {
        const ini_entries entries = paired_entries(keys, values.mid(at, keys.size()));
        at += keys.size();
        return entries;
    };
    bool written = true;
    for (int number = 1; number <= max_pattern_count; ++number) {
        const ini_entries pattern = next(pattern_keys());
        if (number <= count)
            written = ini_write_texts(pattern_file_path(number, profile), pattern) && written;
    }
    written = ini_write_texts(profile_file_path(profile, QStringLiteral("/lightfile/CUSTOMIZED.ini")),
                              next(customized_color_keys()))
              && written;
    ini_entries assignments = next(key_assignment_keys());
    const QString counts = repeat_counts_for(assignments.at(0).second, next({ repeat_count_key() }).at(0).second);
    if (!counts.isEmpty())
        assignments.append({ repeat_count_key(), counts });
    written = ini_write_texts(profile_file_path(profile, QStringLiteral("/macro/macro_file.ini")), assignments)
              && written;
    written = ini_write_texts(profile_file_path(profile, QStringLiteral("/lightfile/light_apply.ini")),
                              next(light_record_keys()))
              && written;
    return written;
}

bool import_profile_folder(const QString& path)
{
    const QString profile = import_profile_name(path);
    const QString folder = profile_folder(profile);
    if (folder.isEmpty() || entry_exists(folder)) {
        qCDebug(lcStorage) << "a profile of that name exists or the name is refused, nothing imported:" << profile;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        qCDebug(lcStorage) << "cannot create" << folder;
        return false;
    }
    if (import_profile_file(path, profile))
        return true;
    remove_directory(folder);
    return false;
}
