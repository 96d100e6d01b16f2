#pragma once

class QWidget;

// Shows a top-level window that appears while the user may be typing in
// another one, without taking the keyboard focus. Asking the window manager
// not to activate it is not enough: many hand a new window of the focused
// program the focus anyway, so the window refuses the focus outright until
// the user clicks in it, and ignores keys that reach it before. From that
// click on it takes the focus like any window, so Tab and Space reach its
// buttons. It stays above the other windows until it is answered. A window
// hidden and shown again this way refuses the focus again until clicked.
void show_without_focus(QWidget* window);
