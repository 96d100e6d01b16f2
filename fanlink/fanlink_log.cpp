/*
 * Defines the link's log category, which logs from info level up by default.
 */
#include "fanlink/fanlink_log.h"

Q_LOGGING_CATEGORY(lcFanLink, "z9.fanlink", QtInfoMsg)
