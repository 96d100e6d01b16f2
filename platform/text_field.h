#pragma once

#include <Qt>

#include <functional>

class QLineEdit;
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

// Calls `done` when the user is done with `field`: Enter, or the focus moved
// to another control of the window. Qt's editingFinished also comes when
// only the window lost the focus (the user looked at another program, a
// notice or a question box came and went), after which the user types on
// where they were: what acts on it must not act then.
void when_done_with(QLineEdit* field, std::function<void()> done);

// A click on `area`'s background (a press no control of it takes) ends the
// typing in a text field of `area`, as a click on another control does. The
// click that brings the window back does not: a window manager hands the
// window the click that activates it, and the user goes on typing.
void end_typing_on_background_click(QWidget* area);
