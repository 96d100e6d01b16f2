#include "storage/ini_values.h"

#include <algorithm>
#include <limits>

namespace {

// "123", "-7", "+42": an optional sign and at least one digit, nothing else.
bool is_decimal(const QString& text)
{
    int i = (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString ini_text(const QVariant& value)
{
    return value.type() == QVariant::String ? value.toString() : QString();
}

int number_from_text(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!is_decimal(trimmed))
        return 0;
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    if (!ok) // more digits than 64 bits hold: still a number, at one end of the range
        return trimmed.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                    : std::numeric_limits<int>::max();
    return int(std::clamp<qlonglong>(number, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

int clamped_number(const QString& text, int low, int high)
{
    return std::clamp(number_from_text(text), low, high);
}

QString clamped_text(const QString& text, int low, int high, bool keep_empty)
{
    if (keep_empty && text.isEmpty())
        return text;
    return QString::number(clamped_number(text, low, high));
}

int list_items(const QString& list)
{
    return list.count(QLatin1Char(',')) + 1;
}

QStringList split_padded(const QString& list, int length, const QString& pad)
{
    QStringList items = split_at_least(list, length, pad);
    items.erase(items.begin() + length, items.end());
    return items;
}

QStringList split_at_least(const QString& list, int length, const QString& pad)
{
    QStringList items = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    while (items.size() < length)
        items.append(pad);
    return items;
}

QString clamped_number_list(const QString& list, int length, int low, int high)
{
    QStringList items = split_padded(list, length);
    for (QString& item : items)
        item = clamped_text(item, low, high);
    return items.join(QLatin1Char(','));
}

bool is_safe_path_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

bool is_safe_list_item(const QString& item)
{
    return !item.contains(QLatin1Char(','));
}

QByteArray ini_escaped_value(const QString& value)
{
    // A text starting with "@" would be taken for a typed value on reading,
    // so the writer doubles the "@"; a text holding NUL is marked as a string.
    QString text = value;
    if (value.contains(QChar(0)))
        text = QStringLiteral("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QByteArray result;
    result.reserve(text.size() * 3 / 2);
    bool needs_quotes = false;
    bool escape_next_if_hex_digit = false;
    for (const QChar qc : text) {
        const uint ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needs_quotes = true;
        // After a \x or \0 escape a following hex digit would be read as part of it.
        if (escape_next_if_hex_digit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escape_next_if_hex_digit = false;
        switch (ch) {
        case '\0': result += "\\0"; escape_next_if_hex_digit = true; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escape_next_if_hex_digit = true;
            } else {
                result += char(ch);
            }
        }
    }
    if (needs_quotes || (!result.isEmpty() && (result.startsWith(' ') || result.endsWith(' '))))
        result = '"' + result + '"';
    return result;
}
