#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Plain helpers for the values kept in the program's INI files. Every stored
// value is text; these turn text into bounded numbers and lists so that no
// hand-edited or truncated file can push an index out of range.

// A stored value as text: only a plain string counts, anything the INI reader
// turned into something else (an unquoted list, @ByteArray, @Variant) is "".
QString ini_text(const QVariant& value);

// Decimal text to a number; empty text and non-numbers give 0, numbers beyond
// the int range saturate so that a later clamp still picks the nearest end.
int number_from_text(const QString& text);

// number_from_text limited to low..high.
int clamped_number(const QString& text, int low, int high);

// The same as decimal text again ("" stays "" when keep_empty is set).
QString clamped_text(const QString& text, int low, int high, bool keep_empty = false);

// How many items a comma list holds ("" is one empty item).
int list_items(const QString& list);

// Splits a comma list and pads it with pad (or cuts it) to exactly length items.
QStringList split_padded(const QString& list, int length, const QString& pad = QString());

// Splits a comma list, pads it with pad to at least length items, keeps longer lists.
QStringList split_at_least(const QString& list, int length, const QString& pad = QString());

// A list of length decimal numbers low..high, padded with low: non-numbers read low.
QString clamped_number_list(const QString& list, int length, int low, int high);

// Names that become a folder or file name: refused when empty, "." or "..",
// or when they hold "/", "\" or NUL, so that no name leaves its folder.
bool is_safe_path_name(const QString& name);

// An item of a comma-joined list must not hold a comma, or it would shift
// every item after it.
bool is_safe_list_item(const QString& item);
