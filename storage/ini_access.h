#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// File access shared by every stored file: each call opens its file with
// QSettings in INI format, works in the group "Setting" and closes it before
// it returns, so no file is held open or cached between operations.
//
// Every file is checked before Qt's INI reader sees it: a file over 1 MiB
// reads as missing, and a file holding lines Qt would decode through
// QDataStream (see serialised_values.h) is parsed from a private copy without
// them, so such a value reads as a missing key.

using ini_entries = QVector<QPair<QString, QString>>;

// Pairs keys with values in order (values past the end read "").
ini_entries paired_entries(const QStringList& keys, const QStringList& values);

// The texts of keys in "Setting" of the file, in the order asked; a missing
// file, key or a value that is not plain text reads as "".
QStringList ini_read_texts(const QString& path, const QStringList& keys);
QString ini_read_text(const QString& path, const QString& key);

// Writes the values as strings in the given order, creating the file and its
// folders when needed; other keys keep their values. A file holding
// serialised values, or over 1 MiB, is replaced by what a read of it gives
// (without those lines; nothing for an over-size file) with the new values
// merged in. False when the path is empty or the file could not be written
// (the old content then stays).
bool ini_write_texts(const QString& path, const ini_entries& entries);

// Reads keys of a file that came from outside (an import) as stored files are
// read, keys being "section/key"; nothing when it is not a regular file of at
// most 1 MiB. The source is never touched.
std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys);

// The largest file read: a stored file or an import.
constexpr qint64 max_ini_file_size = 1024 * 1024;
