#pragma once

#include <QLoggingCategory>

// Debug lines of the keyboard picture and its parts (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcPicture)
