/*
 * Defines the picture's logging category, with QtInfoMsg as its lowest enabled level.
 */
#include "layouts/picture_log.h"

Q_LOGGING_CATEGORY(lcPicture, "z9.picture", QtInfoMsg)
