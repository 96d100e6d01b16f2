#pragma once

#include <QByteArray>

// Editors on Windows may start a text file with UTF-8's byte-order mark. It
// tells how the text is encoded and is no part of what the file says, so
// every reader of our text files drops it by this one rule.
// The length of the mark at the start of `content`; 0 when there is none.
int utf8_mark_length(const QByteArray& content);
