/*
 * Debug lines stay off unless a logging rule enables "z9.keys".
 */
#include "keys/home_log.h"

Q_LOGGING_CATEGORY(lcHome, "z9.keys", QtInfoMsg)
