#pragma once

#include <QLoggingCategory>

// Debug lines of the key-assignment page and its single-key, macro and
// launch panels.
Q_DECLARE_LOGGING_CATEGORY(lcHome)
