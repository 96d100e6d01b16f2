#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <array>

// Nested map handed to the writers: outer key names the record ("light",
// "pattern", "macro_file", "macro", "profile_file"), the inner map holds value
// name -> value text. A name missing from the inner map is written as "".
using readini_map = QMap<QString, QMap<QString, QString>>;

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

    // system/language.ini, keyboard_layout.ini, password.ini
    static QString read_language();
    static bool write_language(int language);
    static QString read_layout();
    static bool write_layout(int layout);
    static QString read_password();
    static bool write_password(const QString& password);

    // system/j9_log.ini: start-up breadcrumbs, written exactly as given.
    static bool write_log_int(const QString& key, const QString& value);
    static void close_log_ini();

    // system/profile_connect.ini: folder names of hardware profiles 1..6.
    static std::array<QString, 6> readini_profile_connect();
    static bool write_profile_connect(const readini_map& map);
};
