/*
 * Defines the settings panels' logging category with info as its lowest default level.
 */
#include "lighting/effects/effect_panel_log.h"

Q_LOGGING_CATEGORY(lcPanels, "z9.panels", QtInfoMsg)
