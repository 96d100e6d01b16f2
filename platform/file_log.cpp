/*
 * Defines the logging category for file access, with info as its lowest enabled level by default.
 */
#include "platform/file_log.h"

Q_LOGGING_CATEGORY(lcFiles, "z9.platform.files", QtInfoMsg)
