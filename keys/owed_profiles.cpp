/*
 * Converts between bits and text, bit 0 standing for number 1: bits 0 and 2 give "1 3", and
 * reading that sets them again.
 */
#include "keys/owed_profiles.h"

#include <QStringList>

QString owed_profiles_text(owed_profiles owed)
{
    QStringList numbers;
    for (int profile = 0; profile < profile_slot_count; ++profile)
        if (owed.test(std::size_t(profile)))
            numbers << QString::number(profile + 1);
    return numbers.join(QLatin1Char(' '));
}

owed_profiles owed_profiles_from_text(const QString& text)
{
    owed_profiles owed;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = word.toInt(&ok);
        // A repeated number just sets its bit once more.
        if (ok && number >= 1 && number <= profile_slot_count)
            owed.set(std::size_t(number - 1));
    }
    return owed;
}
