#pragma once

#include <QLoggingCategory>

// Debug lines of the effect settings panels; off unless enabled with
// QT_LOGGING_RULES="z9.panels.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPanels)
