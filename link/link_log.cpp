/*
 * Defines the link's log category; QtInfoMsg keeps qCDebug lines silent unless logging rules
 * enable them.
 */
#include "link/link_log.h"

Q_LOGGING_CATEGORY(lcLink, "z9.link", QtInfoMsg)
