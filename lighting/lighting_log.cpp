/*
 * Defines the category; its info threshold drops debug lines by default.
 */
#include "lighting/lighting_log.h"

Q_LOGGING_CATEGORY(lcLighting, "z9.lighting", QtInfoMsg)
