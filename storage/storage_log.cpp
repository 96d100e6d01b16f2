/*
 * Defines the category with info as its lowest level, so qCDebug lines stay silent until enabled.
 */
#include "storage/storage_log.h"

Q_LOGGING_CATEGORY(lcStorage, "z9.storage", QtInfoMsg)
