#pragma once

#include <QLoggingCategory>

// Debug lines of the lighting effects; off unless enabled with
// QT_LOGGING_RULES="z9.effects.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcEffects)
