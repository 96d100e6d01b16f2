#pragma once

#include "storage/profile_folders.h"

#include <QString>

#include <bitset>

// The hardware profiles owed their folders' key assignments anew, as kept
// among the breadcrumbs, so that a put-back the program could not finish
// before it ended is made when a keyboard next connects: the profiles'
// numbers 1..6 in order, separated by spaces, "" when none is owed.
using owed_profiles = std::bitset<profile_slot_count>;

QString owed_profiles_text(owed_profiles owed);
// Anything but the number of a profile is ignored.
owed_profiles owed_profiles_from_text(const QString& text);
