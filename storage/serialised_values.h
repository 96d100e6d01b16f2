#pragma once

#include <QByteArray>

// Qt's INI reader turns a value (or an item of a comma list) that starts with
// "@Variant(" or "@DateTime(" into a QVariant decoded through QDataStream,
// inside QSettings and before any check of the program sees it; a few bytes
// there can claim gigabytes. The program stores only text, so no file it
// reads may reach Qt with such a value.
//
// The scan works on the raw bytes as the reader does: lines end at LF or CR,
// a backslash before the line break joins the next line, double quotes are
// dropped, escapes (\a..\v, \", \', \?, \\, \x with any number of hex digits,
// octal digits, both wrapping at 16 bits) are decoded, a backslash before any
// other byte drops both. A line (with the lines joined to it) is taken out
// when its decoded text, spaces and control characters removed, holds
// "@Variant(" or "@DateTime(" at its start or after "=" or ",". The reader
// decodes only a value or a list item that starts with one, which in that
// text always follows the "=" of its key or the "," before the item (quotes
// and spaces in between are gone), so a file the scan passes never makes Qt
// decode one. The scan ignores quotes, which would need the state of the
// lines before: a text holding "=@Variant(" or ",@Variant(" is taken out
// too. Every line kept stays byte for byte as it was.

// The content without the lines holding a serialised value; removed (when
// given) receives how many lines were taken out.
QByteArray without_serialised_values(const QByteArray& content, int* removed = nullptr);
