#pragma once

#include <optional>

class QVariant;

// A number the companion app sent, as its JSON decodes: a JSON number with
// no fraction, or a text of decimal digits (the app may send either), within
// lowest..highest. Anything else gives nothing: fractions, numbers beyond the
// range (never wrapped or rounded into it), true, null, a missing value.
std::optional<int> companion_number(const QVariant& value, int lowest, int highest);
