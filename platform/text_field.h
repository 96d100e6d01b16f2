#pragma once

#include <Qt>

class QWidget;

// A field the user types text into: an editable line edit, text edit, spin
// box or combo box. A read-only one (or a combo box that only offers a
// choice) takes no input method.
bool takes_typed_text(const QWidget* widget);

// Whether a focus change of this reason only takes the whole window's focus
// away, or gives it back: another program or window was activated, a dialog
// or a menu opened. The widget inside keeps the focus, and the user goes on
// where they left off when the window comes back.
bool window_focus_only(Qt::FocusReason reason);
