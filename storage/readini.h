#pragma once

#include "storage/readini_map.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// Every read and write of the program's stored files. Each operation opens its
// file, reads or writes a few keys of the section "Setting" and closes it
// again before returning; nothing is cached. The class holds no state, so the
// operations are static and may be called with or without an instance.
//
// Readers hand back text. Lists and numbers whose range matters downstream
// are returned padded to their expected length and clamped to their range, so
// a truncated or hand-edited file never puts an index out of bounds. Writers
// return false when nothing was written (a refused name, a data folder that is
// not absolute, a file that cannot be written).
class readini : public QObject
{
    Q_OBJECT

public:
    explicit readini(QObject* parent = nullptr);

    // system/language.ini, keyboard_layout.ini, password.ini. The language and
    // password read as stored ("" when missing); the layout as 0..3 or "".
    static QString read_language();
    static bool write_language(int language);
    static QString read_layout();
    static bool write_layout(int layout);
    // The language and the layout it comes with, as one step: nothing is
    // written when either file cannot be, and the language goes back to what
    // it was when the layout's write fails after it. False when the pair was
    // not stored.
    static bool write_language_and_layout(int language, int layout);
    static QString read_password();
    static bool write_password(const QString& password);

    // system/j9_log.ini: start-up breadcrumbs, written exactly as given, and
    // what the program keeps there for its next start ("" when missing).
    static bool write_log_int(const QString& key, const QString& value);
    static QString read_log_text(const QString& key);
    static void close_log_ini();

    // system/profile_connect.ini: folder names of hardware profiles 1..6. A
    // name that could not be a folder name reads as "" and is never written.
    static std::array<QString, 6> readini_profile_connect();
    static bool write_profile_connect(const readini_map& map);
    // Whether the links could be written, asked before a folder they name
    // is renamed or deleted.
    static bool can_write_profile_connect();

    // PROFILE/<profile>/lightfile: the lighting record (ten numbers, each
    // clamped to its range), custom colours (three lists of 115 numbers 0..255,
    // by the current layout's rule for short lists) and patterns (index 0..15,
    // file pattern<index + 1>.ini; lists of 11, VColor 3). A missing file reads
    // as zeros.
    static std::array<QString, 10> readini_profile_light_cmd(const QString& profile);
    static bool write_profile_light_cmd(const QString& profile, const readini_map& map);
    static std::array<QString, 3> readini_light_system_color_file(const QString& profile);
    static bool writeini_light_customized_color(const QString& profile, const QString& red,
                                                const QString& green, const QString& blue);
    static std::array<QString, 5> readini_light_pattern_file(int index, const QString& profile);
    static bool writeini_light_pattern_file(int index, const QString& profile, const readini_map& map);
    static bool newini_lightfile(int number, const QString& profile);

    // PROFILE/<profile>/macro/macro_file.ini: the key assignments, three lists
    // of equal length, at least 108 entries. Lists of unequal length (a value
    // holding ",") are refused by the writer.
    static std::array<QString, 3> readini_macro_system_file(const QString& profile);
    static std::array<QString, 3> readini_ini_file(const QString& profile);
    // The same file's "count" list: the repeat count of each "Multiple Times"
    // macro key, "" elsewhere; "" for a file written before it was kept.
    static QString readini_macro_repeat_counts(const QString& profile);
    // Writes "type", "file", "once" and, when the map holds it, "count".
    static bool writeini_macro_system_file(const QString& profile, const readini_map& map);
    // The same file's "file" list with every key bound to the macro `name`
    // naming `new_name`; nothing when no key of the profile is bound to it.
    static std::optional<QString> readini_renamed_macro_bindings(const QString& profile, const QString& name,
                                                                 const QString& new_name);
    // Writes the "file" list alone; every other list and value stays as stored.
    static bool writeini_macro_binding_names(const QString& profile, const QString& names);
    // The file's bytes as stored, and the file put back to such bytes whole:
    // a change that has to be undone leaves the file exactly as it was.
    static std::optional<QByteArray> read_macro_system_file_bytes(const QString& profile);
    static bool restore_macro_system_file(const QString& profile, const QByteArray& bytes);
    // Whether the writer above could save the file, asked before the
    // keyboard is given what the file is to hold.
    static bool can_write_macro_system_file(const QString& profile);

    // macrofile/<name>.ini: key macros and text macros, read bounded (at most
    // 100 events, 90 text characters; counts never beyond what the lists hold).
    // New and imported macros never replace an existing file.
    static bool newini_file(int number);
    static bool newini_text_file(int number);
    static std::array<QString, 8> readini_file(const QString& name);
    static bool writeini_file(const QString& name, const readini_map& map);
    static bool write_text_ini_file(const QString& text, const QString& name, const QString& codes, int count,
                                    const QString& start_name, const QString& end_name,
                                    const QString& start_code, const QString& end_code);
    static QString read_macro_file_type(const QString& name);
    static QString read_macro_file_cmd_str(const QString& name);
    static QString read_macro_file_macro_key_count(const QString& name);
    static QString read_macro_key_dle_time(const QString& name);
    static QString read_macro_file_del_type(const QString& name);
    static QString read_macro_file_del_time(const QString& name);
    static std::array<QString, 4> read_macro_text_cmd_file(const QString& name);
    static bool write_macro_del_time_type(const QString& name, int type);
    static bool write_macro_user_del_time(const QString& name, int milliseconds);
    static bool import_macro_file(const QString& path, const QString& name);
};
