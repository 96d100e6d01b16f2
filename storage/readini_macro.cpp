// The key-assignment file and the macro files of readini.
#include "storage/readini.h"

#include "platform/bounded_file.h"
#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/ini_values.h"
#include "storage/macro_file_values.h"
#include "storage/macro_names.h"
#include "storage/storage_log.h"

namespace {

QString key_assignment_path(const QString& profile)
{
    return profile_file_path(profile, QStringLiteral("/macro/macro_file.ini"));
}

std::array<QString, 3> read_key_assignments(const QString& profile)
{
    // Both public readers of the assignments end here, so they give the same padded and clamped
    // lists.
    return text_array<3>(bounded_key_assignments(ini_read_texts(key_assignment_path(profile), key_assignment_keys())));
}

QString macro_value(const QString& name, const char* key)
{
    // Gives the text as stored, without bounds; callers that need a range apply it themselves.
    return ini_read_text(macro_file_path(name), QLatin1String(key));
}

bool write_macro_values(const QString& name, const ini_entries& entries)
{
    // Writes without looking for an existing file, which suits changes to a macro already there.
    // New and imported macros go through create_macro_file instead.
    return ini_write_texts(macro_file_path(name), entries);
}

// A new macro never replaces a file (or anything else) of the same name.
bool create_macro_file(const QString& name, const ini_entries& entries)
{
    const QString path = macro_file_path(name);
    // An empty path means the name cannot be used for a macro file, so there is nothing to look up
    // or create.
    if (path.isEmpty())
        return false;
    if (entry_exists(path)) {
        qCDebug(lcStorage) << "macro already exists, not overwritten:" << name;
        return false;
    }
    // Asked after the name check, so a taken name is logged as such even in a protected folder.
    // The caller gets false in either case.
    if (!macro_folder_takes_changes()) {
        qCDebug(lcStorage) << "macro folder protected, no macro added:" << name;
        return false;
    }
    return ini_write_texts(path, entries);
}

} // namespace

std::array<QString, 3> readini::readini_macro_system_file(const QString& profile)
{
    qCDebug(lcStorage) << "readini_macro_system_file()" << profile;
    return read_key_assignments(profile);
}

std::array<QString, 3> readini::readini_ini_file(const QString& profile)
{
    qCDebug(lcStorage) << "readini_ini_file()" << profile;
    return read_key_assignments(profile);
}

QString readini::readini_macro_repeat_counts(const QString& profile)
{
    qCDebug(lcStorage) << "readini_macro_repeat_counts()" << profile;
    return ini_read_text(key_assignment_path(profile), repeat_count_key());
}

bool readini::writeini_macro_system_file(const QString& profile, const readini_map& map)
{
    qCDebug(lcStorage) << "writeini_macro_system_file()" << profile;
    QStringList keys = key_assignment_keys();
    // The repeat counts are written only when the map brings them. Otherwise the key is left out
    // of both the length check and the write, and a stored "count" list stays as it is.
    if (map.value(QStringLiteral("macro_file")).contains(repeat_count_key()))
        keys.append(repeat_count_key());
    const ini_entries entries = map_entries(map, QStringLiteral("macro_file"), keys);
    // A value holding "," would shift every later key's entries; the lists
    // then disagree in length, and writing them would corrupt the table.
    const int length = list_items(entries.at(0).second);
    for (const auto& entry : entries) {
        // The first list sets the length for the others. In a table of 108 keys, a macro name
        // holding one comma makes its list count 109 against 108, and the whole write is refused
        // before the file is touched.
        if (list_items(entry.second) != length) {
            qCDebug(lcStorage) << "key-assignment lists of unequal length, not written:" << profile;
            return false;
        }
    }
    return ini_write_texts(profile_write_path(profile, key_assignment_path(profile)), entries);
}

std::optional<QString> readini::readini_renamed_macro_bindings(const QString& profile, const QString& name,
                                                               const QString& new_name)
{
    // Read as stored rather than through read_key_assignments: padding or clamping would make the
    // list differ from the file even when no binding was renamed.
    const QStringList lists = ini_read_texts(key_assignment_path(profile), { QStringLiteral("type"),
                                                                            QStringLiteral("file") });
    const QString renamed = renamed_macro_bindings(lists.at(0), lists.at(1), name, new_name);
    // An unchanged list means no key is bound to the macro, and the empty result tells the caller
    // that this profile needs no write.
    if (renamed == lists.at(1))
        return std::nullopt;
    return renamed;
}

bool readini::writeini_macro_binding_names(const QString& profile, const QString& names)
{
    qCDebug(lcStorage) << "writeini_macro_binding_names()" << profile;
    // The length check of writeini_macro_system_file is not repeated here, so names must hold as
    // many items as the stored lists. A list from readini_renamed_macro_bindings starts out from
    // the stored one.
    return ini_write_texts(profile_write_path(profile, key_assignment_path(profile)),
                           { { QStringLiteral("file"), names } });
}

std::optional<QByteArray> readini::read_macro_system_file_bytes(const QString& profile)
{
    // Has to be taken before the change it may undo. Raw bytes also keep what the key readers
    // would bound or pass over.
    return read_regular_file(key_assignment_path(profile), max_ini_file_size);
}

bool readini::restore_macro_system_file(const QString& profile, const QByteArray& bytes)
{
    qCDebug(lcStorage) << "restore_macro_system_file()" << profile;
    // Replaces the whole file instead of merging keys, so anything saved after the bytes were
    // taken is lost.
    return write_whole_file(profile_write_path(profile, key_assignment_path(profile)), bytes);
}

bool readini::can_write_macro_system_file(const QString& profile)
{
    // Uses the same path as the writers, so the answer concerns the file they would write. It says
    // nothing about the lists: unequal lengths are still refused later.
    return ini_writable(profile_write_path(profile, key_assignment_path(profile)));
}

bool readini::newini_file(int number)
{
    qCDebug(lcStorage) << "newini_file()" << number;
    // Number 3 makes "Macro 3". A taken name gives false and no other number is tried, so finding
    // a free one is up to the caller.
    return create_macro_file(QStringLiteral("Macro %1").arg(number), new_key_macro_entries());
}

bool readini::newini_text_file(int number)
{
    qCDebug(lcStorage) << "newini_file()" << number;
    // Key and text macros share one folder; the different prefix lets "Text 3" stand beside "Macro
    // 3".
    return create_macro_file(QStringLiteral("Text %1").arg(number), new_text_macro_entries());
}

std::array<QString, 8> readini::readini_file(const QString& name)
{
    qCDebug(lcStorage) << "readini_file()" << name;
    const QString path = macro_file_path(name);
    // The stored type decides which keys are read and which bounds apply. Whatever
    // is_key_macro_type does not accept is read as a text macro, and both branches must yield the
    // eight texts the array needs.
    const bool key_macro = is_key_macro_type(ini_read_text(path, QStringLiteral("macro_type")));
    const QStringList values = key_macro ? bounded_key_macro(ini_read_texts(path, key_macro_read_keys()))
                                         : bounded_text_macro(ini_read_texts(path, text_macro_read_keys()));
    return text_array<8>(values);
}

bool readini::writeini_file(const QString& name, const readini_map& map)
{
    qCDebug(lcStorage) << "writeini_file()" << name;
    // macro_type is not in this list, so saving the events does not turn a macro into the other
    // kind.
    const QStringList keys { QStringLiteral("macro_key"), QStringLiteral("macro_key_state"),
                             QStringLiteral("macro_key_delaytime"), QStringLiteral("macro_cmd_str"),
                             QStringLiteral("macro_key_count"), QStringLiteral("macro_user_del_time"),
                             QStringLiteral("macro_del_type") };
    const bool written = write_macro_values(name, map_entries(map, QStringLiteral("macro"), keys));
    qCDebug(lcStorage) << "writeini_file_finish()" << written;
    return written;
}

bool readini::write_text_ini_file(const QString& text, const QString& name, const QString& codes, int count,
                                  const QString& start_name, const QString& end_name,
                                  const QString& start_code, const QString& end_code)
{
    qCDebug(lcStorage) << "write_text_ini_file()" << name;
    // These key names are the file format. Respelling one, such as macro_staet_key, would write a
    // new key and leave the old value behind in files already saved.
    const bool written = write_macro_values(name, { { QStringLiteral("macro_key"), text },
                                                    { QStringLiteral("macro_key_cmd"), codes },
                                                    { QStringLiteral("macro_key_count"), QString::number(count) },
                                                    { QStringLiteral("macro_staet_key"), start_name },
                                                    { QStringLiteral("macro_end_key"), end_name },
                                                    { QStringLiteral("macro_staet_key_cmd"), start_code },
                                                    { QStringLiteral("macro_end_key_cmd"), end_code } });
    qCDebug(lcStorage) << "write_text_ini_file_finish()" << written;
    return written;
}

QString readini::read_macro_file_type(const QString& name)
{
    return macro_value(name, "macro_type");
}

QString readini::read_macro_file_cmd_str(const QString& name)
{
    const QString cmd_str = macro_value(name, "macro_cmd_str");
    // The list keeps its own length and only its values are bounded: "1,2,3" asks for three items.
    // Empty text is handled apart so that it asks for none.
    return clamped_number_list(cmd_str, cmd_str.isEmpty() ? 0 : list_items(cmd_str), 0, 255);
}

QString readini::read_macro_file_macro_key_count(const QString& name)
{
    // All four values come from one read because the count is bounded by the lists of the macro's
    // kind. They are passed on by position, so this order must match the call below.
    const QStringList values = ini_read_texts(macro_file_path(name),
                                              { QStringLiteral("macro_type"), QStringLiteral("macro_key_count"),
                                                QStringLiteral("macro_cmd_str"), QStringLiteral("macro_key_cmd") });
    return bounded_macro_count(values.at(0), values.at(1), values.at(2), values.at(3));
}

QString readini::read_macro_key_dle_time(const QString& name)
{
    const QString delays = macro_value(name, "macro_key_delaytime");
    return clamped_number_list(delays, delays.isEmpty() ? 0 : list_items(delays), 0, max_macro_delay);
}

QString readini::read_macro_file_del_type(const QString& name)
{
    return clamped_text(macro_value(name, "macro_del_type"), 0, 2);
}

QString readini::read_macro_file_del_time(const QString& name)
{
    return clamped_text(macro_value(name, "macro_user_del_time"), 0, max_macro_delay);
}

std::array<QString, 4> readini::read_macro_text_cmd_file(const QString& name)
{
    const QStringList text = bounded_text_macro(ini_read_texts(macro_file_path(name), text_macro_read_keys()));
    // The positions follow text_macro_read_keys, so a change to that list has to be made here too.
    return { text.at(1), text.at(2), text.at(6), text.at(7) };
}

bool readini::write_macro_del_time_type(const QString& name, int type)
{
    // Stored as given; read_macro_file_del_type applies the range 0..2 on reading.
    return write_macro_values(name, { { QStringLiteral("macro_del_type"), QString::number(type) } });
}

bool readini::write_macro_user_del_time(const QString& name, int milliseconds)
{
    return write_macro_values(name, { { QStringLiteral("macro_user_del_time"), QString::number(milliseconds) } });
}

bool readini::import_macro_file(const QString& path, const QString& name)
{
    qCDebug(lcStorage) << "import_macro_file()" << path << name;
    const QStringList key_keys = key_macro_import_keys();
    const QStringList text_keys = text_macro_import_keys();
    QStringList source_keys;
    // The foreign reader is given full key names, so the section is put in front of each.
    for (const QString& key : key_keys + text_keys)
        source_keys.append(QStringLiteral("Setting/") + key);
    // The kind of macro is not known before the file is read, so the keys of both kinds are
    // fetched at once. A file that yields no values creates nothing.
    const std::optional<QStringList> values = ini_read_foreign_texts(path, source_keys);
    if (!values)
        return false;
    // macro_type is the first key of both lists.
    const bool text_macro = !is_key_macro_type(values->at(0));
    // The values follow the key order, key-macro part first. With, say, 7 key-macro and 8
    // text-macro keys, a text macro takes the values from index 7 on and a key macro the first 7.
    const QStringList copied = text_macro ? values->mid(key_keys.size()) : values->mid(0, key_keys.size());
    // Only the listed keys are carried over into a new file; other content of the source stays
    // behind, and an existing macro of that name makes the import fail.
    return create_macro_file(name, paired_entries(text_macro ? text_keys : key_keys, copied));
}
