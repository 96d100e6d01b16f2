/*
 * Defines the lighting effects' logging category with info as its lowest default level.
 */
#include "lighting/effects/effects_log.h"

Q_LOGGING_CATEGORY(lcEffects, "z9.effects", QtInfoMsg)
