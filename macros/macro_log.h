#pragma once

#include <QLoggingCategory>

// Debug lines of the macro editor ("z9.macros", off by default).
Q_DECLARE_LOGGING_CATEGORY(lcMacros)
