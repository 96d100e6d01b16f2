#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// File access shared by every stored file: each call opens its file with
// QSettings in INI format, works in the group "Setting" and closes it before
// it returns, so no file is held open or cached between operations.

using ini_entries = QVector<QPair<QString, QString>>;

// Pairs keys with values in order (values past the end read "").
ini_entries paired_entries(const QStringList& keys, const QStringList& values);

// The texts of keys in "Setting" of the file, in the order asked; a missing
// file, key or a value that is not plain text reads as "".
QStringList ini_read_texts(const QString& path, const QStringList& keys);
QString ini_read_text(const QString& path, const QString& key);

// Writes the values as strings in the given order, creating the file and its
// folders when needed; other keys keep their values. False when the path is
// empty or the file could not be written (the old content then stays).
bool ini_write_texts(const QString& path, const ini_entries& entries);

// Reads keys of a file that came from outside (an import): only a regular
// file of at most 1 MiB is read, and it is parsed from a private copy so the
// source is never touched. Keys are "section/key". Nothing when refused.
std::optional<QStringList> ini_read_foreign_texts(const QString& path, const QStringList& keys);

// The largest file ini_read_foreign_texts accepts.
constexpr qint64 max_foreign_ini_size = 1024 * 1024;
