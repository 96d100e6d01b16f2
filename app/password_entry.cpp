/*
 * Sorts password input by length and maps between stored and shown forms.
 */
#include "password_entry.h"

namespace password_entry {

namespace {

constexpr int password_length = 4;

} // namespace

kind classify(const QString& text)
{
    // Tested first, since an empty text would otherwise count as rejected.
    if (text.isEmpty())
        return kind::off;
    return text.size() == password_length ? kind::accepted : kind::rejected;
}

QString stored_off()
{
    return QStringLiteral("null");
}

QString shown(const QString& stored)
{
    return stored == stored_off() ? QString() : stored;
}

} // namespace password_entry
