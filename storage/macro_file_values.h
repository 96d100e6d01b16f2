#pragma once

#include "storage/ini_access.h"

#include <QString>
#include <QStringList>

// Keys, new-file content and bounds of the key-assignment file and the macro
// files, as plain data and functions.

// macro_file.ini: type, file, once; one entry per key number, at least 108.
QStringList key_assignment_keys();
constexpr int key_assignment_count = 108;

// The three lists with the same number of entries (at least 108): kinds
// outside "0".."7" read as "0" (the key's own function), missing values "".
QStringList bounded_key_assignments(const QStringList& values);

// The "file" list of a key-assignment file with every key bound to the
// macro `name` (kind "2" at the same place of `kinds`) naming `new_name`
// instead. Every other item stays as stored, a name left at a key of
// another kind included; the lists are taken as stored, neither padded nor
// cut, so the rest of the file keeps its shape.
QString renamed_macro_bindings(const QString& kinds, const QString& names, const QString& name,
                               const QString& new_name);

// The three lists of a profile with no assignment.
QStringList empty_key_assignments();

// macro_file.ini's optional fourth list, beside the three the other programs
// read: the repeat count of each "Multiple Times" key, empty for every other
// key and for files from before counts were kept.
QString repeat_count_key();

// What the macro panel's count field accepts; an empty field counts 0.
constexpr int max_repeat_count = 50;

// The one rule for a stored repeat count, wherever it is read: a whole
// number is limited to 0..max_repeat_count; an empty entry and anything that
// is no number become empty, and the key plays once.
QString bounded_repeat_count(const QString& count);

// How many times a "Multiple Times" key with this stored count plays.
int repeat_count_value(const QString& count);

// A repeat-count list from outside, with exactly length entries, each
// bounded by bounded_repeat_count.
QString bounded_repeat_counts(const QString& counts, int length);

constexpr int max_macro_events = 100;      // one half of the recorder's event buffer
constexpr int max_text_macro_length = 90;  // characters of a text macro
constexpr int max_macro_delay = 65535;     // what the two delay bytes hold

// The one rule for a macro's kind, from its macro_type: the value read as a
// whole number, 0 for a key macro and anything else for a text macro. So
// "0", "00", "" (a file without the key) and text that is no number are key
// macros, as the keyboard upload and import always took them. Every reader,
// the export, the import, the upload and live playback decide by this.
bool is_key_macro_type(const QString& type);

// readini_file's eight keys of a key macro and of a text macro, in its order.
QStringList key_macro_read_keys();
QStringList text_macro_read_keys();

// The eight values of a key macro (key_macro_read_keys order) made safe to
// index: macro_key_count limited to 0..100 and to the events macro_cmd_str
// holds; names, states and delays padded to that count (padding taken from
// the event bytes); bytes 0..255, delays 0..65535, delay mode 0..2.
QStringList bounded_key_macro(const QStringList& values);

// The eight values of a text macro (text_macro_read_keys order): text cut to
// 90 characters, codes 0..255 and at most 90 of them, count limited to the
// codes held, start and end codes -128..255 (their low byte is the usage).
QStringList bounded_text_macro(const QStringList& values);

// macro_key_count of either kind, bounded as above, from the file's values of
// macro_type, macro_key_count, macro_cmd_str and macro_key_cmd.
QString bounded_macro_count(const QString& type, const QString& count, const QString& cmd_str,
                            const QString& key_cmd);

// The content of a new key macro and a new text macro, in the order written.
ini_entries new_key_macro_entries();
ini_entries new_text_macro_entries();

// The keys an import copies for a key macro and for a text macro, in order.
QStringList key_macro_import_keys();
QStringList text_macro_import_keys();
