#pragma once

#include <QLoggingCategory>

// Debug lines of the update client ("z9.update").
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
