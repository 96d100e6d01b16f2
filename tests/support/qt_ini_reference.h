#pragma once

#include "storage/ini_document.h"

#include <QByteArray>
#include <QStringList>

// Qt's INI settings format as the reference for the program's reader and
// writer. Each call works on a file of a new name in a temporary folder and
// leaves nothing in Qt's settings cache: no call sees an earlier parse, and
// none keeps memory after it returns.

// What QSettings reads from content: every key allKeys() lists (which
// parses every section, in order of section name, later duplicates winning)
// with value(key). A list with items Qt turned into strings reads as a
// QStringList; a key not in Qt's normalised form (such as "a//b"), which
// value() would look up as another key, has an invalid value.
// Never call it with content holding a typed form: Qt would decode it.
ini_map qt_read_ini(const QByteArray& content);

// The bytes QSettings writes for the values set on a new file. Keys must be
// in Qt's normalised form.
QByteArray qt_written_ini(const ini_map& values);

// Where ours (from read_ini) and Qt's (from qt_read_ini) differ: the same
// keys, and the same value for every key Qt finds. Empty when they agree.
QStringList ini_read_differences(const ini_map& ours, const ini_map& qt);

// Whether key is as QSettings keeps keys it is handed: not empty, no
// leading, trailing or doubled "/".
bool is_normalised_ini_key(const QString& key);
