#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as Qt types, a private data folder,
// and files written from the input for the readers that only take a path.

// The input bytes as they are (deep copy, so Qt never reads past them).
QByteArray fuzz_bytes(const uint8_t* data, size_t size);

// The input as UTF-8 text cut into lines at "\n": one value per line for the
// value helpers that take several texts.
QStringList fuzz_lines(const uint8_t* data, size_t size);

// Points the program's data folder at a temporary folder, made on the first
// call and removed at exit, and returns it.
QString fuzz_data_folder();

// Writes the bytes to path, folders included, and gives the file a new
// modification time on every call. Qt's settings cache re-reads a file only
// when its size or time changed, so two inputs of the same size written in
// the same millisecond would otherwise read as the first.
bool write_fuzz_file(const QString& path, const QByteArray& bytes);
