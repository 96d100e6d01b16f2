#pragma once

#include <QLoggingCategory>

// Reads and writes of the program's files.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
