#pragma once

#include <QLoggingCategory>

// Debug lines of the fan-controller and power-supply link ("z9.fanlink",
// off by default).
Q_DECLARE_LOGGING_CATEGORY(lcFanLink)
