#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

// QJsonDocument::fromJson for text from outside the program. Qt 5.15's parser
// leaks an object or array that a later member of the same name replaces, so
// a peer repeating a name could make the program grow without end. Such text
// is refused before it reaches the parser: a name repeated in one object, or
// a name holding an escape (which could spell a repeated name another way),
// gives a null document and QJsonParseError::IllegalValue at that name.
QJsonDocument read_json(const QByteArray& text, QJsonParseError* error);
