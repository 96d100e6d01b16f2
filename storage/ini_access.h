#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// File access shared by every stored file: each call reads its file once,
// whole, with the program's own INI reader (ini_document.h), works in the
// section "Setting" and keeps nothing between operations. A file over 1 MiB
// reads as missing. Every value is text: a value Qt would turn into an
// object (`@Variant(...)` and the like) reads as the text it is.

using ini_entries = QVector<QPair<QString, QString>>;

// Pairs keys with values in order (values past the end read "").
ini_entries paired_entries(const QStringList& keys, const QStringList& values);

// The texts of keys in "Setting" of the file, in the order asked; a missing
// file, key or a comma list outside quotes reads as "".
QStringList ini_read_texts(const QString& path, const QStringList& keys);
QString ini_read_text(const QString& path, const QString& key);

// Writes the values as texts, creating the file and its folders when needed:
// the values are merged into what a read of the file gives (nothing for a
// file over 1 MiB) and the file is replaced whole, synced to the disk: the
// keys written in the bytes Qt's INI writer would write, every other value
// exactly as the file had it (Qt's own save keeps a typed value such as
// "@ByteArray(ab)" too). False when the path is empty, the file exists but
// cannot be read, or it could not be written (the old content then stays).
bool ini_write_texts(const QString& path, const ini_entries& entries);

// Whether ini_write_texts could write the file, as far as can be told without
// writing (see whole_file_writable): a file that is there must also be
// readable, since its other values are kept.
bool ini_writable(const QString& path);

// Reads keys of a file that came from outside (an import) as stored files are
// read, keys being "section/key"; nothing when it is not a regular file of at
// most 1 MiB. The source is never touched.
std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys);

// The largest file read: a stored file or an import.
constexpr qint64 max_ini_file_size = 1024 * 1024;
