/*
 * Defines the macro logging category; QtInfoMsg keeps its debug lines off.
 */
#include "macros/macro_log.h"

Q_LOGGING_CATEGORY(lcMacros, "z9.macros", QtInfoMsg)
