#include "storage/serialised_values.h"

#include <QString>

namespace {

bool is_break(char c)
{
    return c == '\n' || c == '\r';
}

// The length of the line break at i: "\r\n" and "\n\r" count as one.
int break_length(const QByteArray& bytes, int i)
{
    if (i + 1 < bytes.size() && is_break(bytes.at(i + 1)) && bytes.at(i + 1) != bytes.at(i))
        return 2;
    return 1;
}

// Where the line group starting at begin ends, its last line break included:
// a backslash before a line break joins the next line.
int group_end(const QByteArray& bytes, int begin)
{
    int i = begin;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == '\\') {
            ++i;
            if (i < bytes.size())
                i += is_break(bytes.at(i)) ? break_length(bytes, i) : 1;
        } else if (is_break(c)) {
            return i + break_length(bytes, i);
        } else {
            ++i;
        }
    }
    return i;
}

int digit_value(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A run of digits of base from i, wrapped to 16 bits; i ends after it.
QChar number_escape(const QByteArray& bytes, int& i, int end, int base)
{
    uint value = 0;
    for (int digit; i < end && (digit = digit_value(bytes.at(i), base)) >= 0; ++i)
        value = (value * base + uint(digit)) & 0xFFFF;
    return QChar(ushort(value));
}

// The character an escape letter stands for, NUL for none.
char named_escape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '\'':
    case '?':
    case '\\': return c;
    default: return '\0';
    }
}

// The text of bytes[begin, end) as the reader decodes it, without quotes,
// spaces and control characters.
QString decoded_text(const QByteArray& bytes, int begin, int end)
{
    QString text;
    int i = begin;
    while (i < end) {
        const char c = bytes.at(i++);
        QChar decoded;
        if (c == '"')
            continue;
        if (c != '\\') {
            decoded = QLatin1Char(c);
        } else if (i >= end) {
            break;
        } else if (is_break(bytes.at(i))) {
            i += break_length(bytes, i);
            continue;
        } else if (bytes.at(i) == 'x') {
            ++i;
            decoded = number_escape(bytes, i, end, 16);
        } else if (digit_value(bytes.at(i), 8) >= 0) {
            decoded = number_escape(bytes, i, end, 8);
        } else {
            decoded = QLatin1Char(named_escape(bytes.at(i++)));
        }
        if (decoded.unicode() > ' ')
            text += decoded;
    }
    return text;
}

// A marker counts where a value or a list item may start: at the start of
// the text or after "=" or ",".
bool holds_serialised_value(const QString& text)
{
    for (const QLatin1String marker : { QLatin1String("@Variant("), QLatin1String("@DateTime(") }) {
        for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
            if (at == 0 || text.at(at - 1) == QLatin1Char('=') || text.at(at - 1) == QLatin1Char(','))
                return true;
        }
    }
    return false;
}

} // namespace

QByteArray without_serialised_values(const QByteArray& content, int* removed)
{
    // Most files hold no serialised value: the copy is only started at the
    // first removal, from the untouched content before it.
    QByteArray kept;
    int count = 0;
    for (int begin = 0; begin < content.size();) {
        const int end = group_end(content, begin);
        if (holds_serialised_value(decoded_text(content, begin, end))) {
            if (count == 0 && begin > 0)
                kept = content.left(begin);
            ++count;
        } else if (count > 0) {
            kept += content.mid(begin, end - begin);
        }
        begin = end;
    }
    if (removed)
        *removed = count;
    return count == 0 ? content : kept;
}
