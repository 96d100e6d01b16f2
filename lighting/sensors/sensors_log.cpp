/*
 * Defines the sensors' log category, with debug messages disabled by default.
 */
#include "lighting/sensors/sensors_log.h"

Q_LOGGING_CATEGORY(lcSensors, "z9.sensors", QtInfoMsg)
