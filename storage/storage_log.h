#pragma once

#include <QLoggingCategory>

// Debug lines of the stored files ("z9.storage", off by default).
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
