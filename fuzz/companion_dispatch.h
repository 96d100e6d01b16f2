#pragma once

#include <QString>

// Runs one decoded companion message the way the server and the main window
// do: classify it, resolve a command into actions, and check a macro it asks
// to play against the macro folder. Returns the companion effect after it.
int dispatch_companion_message(const QString& text, int companion_effect);
