#pragma once

#include <QString>

// What the companion password field accepts: four letters or digits, or
// nothing to switch the password off. The password file stores "null" for
// "no password".
namespace password_entry {

enum class kind {
    rejected,   // any other length: nothing changes
    off,        // empty: no password
    accepted,   // four characters: the new password
};

kind classify(const QString& text);

// The stored value for "no password".
QString stored_off();

// The stored value as the field shows it: "" when no password is set (the
// file says "null" or holds none), otherwise the password.
QString shown(const QString& stored);

} // namespace password_entry
