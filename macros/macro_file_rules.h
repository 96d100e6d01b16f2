#pragma once

#include "storage/name_refusal.h"

#include <QByteArray>
#include <QString>

#include <array>

// Rules of the macro folder as plain functions: which names a macro may
// take, how copies are named, and the text of an exported macro.

// The two macros that can be neither renamed nor deleted.
bool is_protected_macro(const QString& name);

// A name the user may give a macro (rename, import): not empty, not a
// protected name, no character that Windows forbids in file names, no NUL,
// and neither "," (macro names are items of the key-assignment lists) nor
// "." (the Windows program lists a name only up to its first ".").
bool is_acceptable_macro_name(const QString& name);
// Why is_acceptable_macro_name refuses a name (none when it accepts it).
name_refusal macro_name_refusal(const QString& name);
// The characters a macro name never holds, besides NUL.
QString macro_name_forbidden_characters();

// The macro a copy is named after: the name without a copy suffix "_01".."_09"
// or "_10".."_14", so a copy of a copy counts on from the same base.
QString copy_base_name(const QString& name);

// The k-th copy name of base (k = 1..14): base_01 .. base_09, base_10 .. base_14.
QString copy_name(const QString& base, int k);
constexpr int max_copy_number = 14;

// The macro export file for the eight values of readini_file: "[Setting]"
// and eight lines key="value", the keys in the order of the macro's kind,
// values escaped as Qt's INI writer escapes them, so that an import reads
// every value back as it was. Lines end with a bare line feed.
QByteArray macro_export_text(const std::array<QString, 8>& values);
