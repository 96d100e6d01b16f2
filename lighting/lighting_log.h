#pragma once

#include <QLoggingCategory>

// Debug lines of the lighting page; off unless enabled with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcLighting)
