#pragma once

#include <QLoggingCategory>

// Debug lines of the audio capture and the temperature probe; off unless
// enabled with QT_LOGGING_RULES="z9.sensors.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSensors)
