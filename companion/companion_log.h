#pragma once

#include <QLoggingCategory>

// Debug lines of the companion server and its codec ("z9.companion").
Q_DECLARE_LOGGING_CATEGORY(lcCompanion)
