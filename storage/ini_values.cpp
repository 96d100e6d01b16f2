/*
 * Turns stored text into bounded numbers and fixed-length comma lists. A list goes through
 * clamped_number_list, which splits and pads it, then sends each item by way of clamped_text and
 * clamped_number to number_from_text, where bad text becomes 0 before the bounds apply. Nothing is
 * shared between calls, and bad input yields a usable value, not an error. The bounds go to
 * std::clamp, so low must not exceed high.
 */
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
    // With the form checked first, a failed conversion below can only mean overflow.
    if (!is_decimal(trimmed))
        return 0;
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    if (!ok) // more digits than 64 bits hold: still a number, at one end of the range
        return trimmed.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                    : std::numeric_limits<int>::max();
    // Clamped while still 64 bits wide: 3000000000 gives 2147483647, where a bare cast would wrap
    // it to a negative number.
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
    // Padding has already made the list at least length long, so this iterator is within range;
    // length must not be negative.
    items.erase(items.begin() + length, items.end());
    return items;
}

QStringList split_at_least(const QString& list, int length, const QString& pad)
{
    // Splitting "" would give one empty item, which would then stand where pad belongs.
    QStringList items = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    while (items.size() < length)
        items.append(pad);
    return items;
}

QString clamped_number_list(const QString& list, int length, int low, int high)
{
    // Missing items are padded as "" and so read as 0 before clamping: "5,x" with length 3 and
    // range 1..9 gives "5,1,1".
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
