/*
 * Compares the first three bytes; shorter or empty content gives 0.
 */
#include "platform/utf8_mark.h"

int utf8_mark_length(const QByteArray& content)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    return content.startsWith(mark) ? mark.size() : 0;
}
