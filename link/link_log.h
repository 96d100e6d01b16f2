#pragma once

#include <QLoggingCategory>

// Debug lines of the keyboard link ("z9.link", off by default).
Q_DECLARE_LOGGING_CATEGORY(lcLink)
