/*
 * Chooses a conversion by the type stored in the variant. Each path checks the range in the wide
 * source type before narrowing to int, so the final cast cannot change the value.
 */
#include "companion/companion_number.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace {

std::optional<int> in_range(qint64 n, int lowest, int highest)
{
    if (n < lowest || n > highest)
        return std::nullopt;
    return int(n);
}

std::optional<int> from_double(double d, int lowest, int highest)
{
    // Compared before any conversion: 1e308 fits no integer type.
    if (!std::isfinite(d) || std::trunc(d) != d || d < lowest || d > highest)
        return std::nullopt;
    return int(d);
}

std::optional<int> from_text(const QString& text, int lowest, int highest)
{
    // Eighteen digits always fit a qint64, so the range check sees the value
    // as written.
    static const QRegularExpression digits(QStringLiteral("\\A-?[0-9]{1,18}\\z"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return in_range(text.toLongLong(), lowest, highest);
}

} // namespace

std::optional<int> companion_number(const QVariant& value, int lowest, int highest)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return in_range(value.toLongLong(), lowest, highest);
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Compared unsigned first, because a value above the qint64 maximum could turn negative in
        // the cast below. A negative highest is raised to 0 here, and in_range then refuses the 0
        // that gets through.
        if (value.toULongLong() > qulonglong(highest < 0 ? 0 : highest))
            return std::nullopt;
        return in_range(qint64(value.toULongLong()), lowest, highest);
    case QMetaType::Double:
        return from_double(value.toDouble(), lowest, highest);
    case QMetaType::QString:
        return from_text(value.toString(), lowest, highest);
    default:
        return std::nullopt;
    }
}
