/*
 * Captures one key press as a key's new assignment. Focus entering the assign field grabs the
 * keyboard for the panel, and the release of a recognised key fills the field, ends the capture
 * and emits the key's usage and name. capturing_ is true exactly between grab and release of the
 * keyboard, and stop_capture is the one way out. The current field only displays what the page
 * puts there.
 */
#include "keys/home_signle_view.h"

#include "keys/function_panel_parts.h"
#include "keys/home_log.h"
#include "keys/home_panel_field.h"
#include "keys/set_panel_style.h"
#include "keys/single_key_capture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace function_panel_parts;

home_signle_view::home_signle_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 340, 235));
    set_panel_style(label_style, button_style);
    init_signle_view();
}

void home_signle_view::init_signle_view()
{
    qCDebug(lcHome) << "init_signle_view()";
    current_caption = add_caption(this, "current_caption", label_style, QRect(10, 40, 100, 11));
    current_field = new QLabel(this);
    current_field->setGeometry(10, 60, 176, 24);
    set_home_field_style(current_field);
    assign_caption = add_caption(this, "assign_caption", label_style, QRect(10, 105, 100, 11));
    assign_field = new QLineEdit(this);
    assign_field->setGeometry(10, 125, 176, 24);
    assign_field->setReadOnly(true);
    // Key names, not typed text: no input method may compose into the field.
    assign_field->setAttribute(Qt::WA_InputMethodEnabled, false);
    set_home_field_style(assign_field);
    // Focus changes of the field reach the panel only through this filter.
    assign_field->installEventFilter(this);
    retranslate_view();
}

void home_signle_view::retranslate_view()
{
    current_caption->setText(tr("CURRENT"));
    assign_caption->setText(tr("ASSIGN"));
}

QString home_signle_view::current_text() const
{
    return current_field->text();
}

QString home_signle_view::assign_text() const
{
    return assign_field->text();
}

bool home_signle_view::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == assign_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        home_signle_newkey_function(event->type() == QEvent::FocusIn);
    // The event is passed on, so the field still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

// Clicking into ASSIGN starts a capture; leaving it (for any reason) ends it,
// so the keyboard is never kept from the rest of the desktop.
void home_signle_view::home_signle_newkey_function(bool focused)
{
    qCDebug(lcHome) << "home_signle_newkey_function()" << focused;
    if (!focused) {
        stop_capture();
        return;
    }
    assign_field->clear();
    capturing_ = true;
    // From here key events go to the panel instead of the focused field, which is why the key
    // handlers below see them.
    grabKeyboard();
}

void home_signle_view::stop_capture()
{
    // One capture can end twice, by a finished key and by the focus loss it causes; the second
    // call does nothing.
    if (!capturing_)
        return;
    capturing_ = false;
    releaseKeyboard();
}

void home_signle_view::keyPressEvent(QKeyEvent* event)
{
    // While capturing, presses belong to the capture (the release decides).
    if (capturing_)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void home_signle_view::keyReleaseEvent(QKeyEvent* event)
{
    qCDebug(lcHome) << "keyReleaseEvent : " << event->key() << event->text();
    // Auto-repeat sends releases while the key is still held, and these must not end the capture.
    if (!capturing_ || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Qt gives the keypad's 1 and the top row's 1 the same key, and likewise both Shift keys, so
    // the keypad flag and the native key are passed along to tell them apart.
    const released_key key{ event->key(), event->modifiers().testFlag(Qt::KeypadModifier),
                            side_from_keysym(event->nativeVirtualKey()), event->text() };
    const std::optional<captured_key> captured = capture_key(key);
    // The capture goes on after a key that is not recognised, so another can be pressed at once.
    if (!captured) {
        qCDebug(lcHome) << "signal key not captured" << event->key();
        return;
    }
    // Stored first, because home_signle_newkey_set_text_function shows this member.
    captured_name = captured->name;
    qCDebug(lcHome) << "signal key " << captured_name;
    qCDebug(lcHome, "signal key  %d %d", event->key(), int(qint8(captured->usage)));
    home_signle_newkey_set_text_function();
    // Sent after the field is filled and the keyboard released. Where char is signed, a usage
    // above 127 arrives negative: 0xE1 becomes -31.
    emit home_signle_cmd(char(captured->usage));
    emit home_signle_text(captured_name);
}

void home_signle_view::home_signle_newkey_set_text_function()
{
    qCDebug(lcHome) << "home_signle_newkey_set_text_function()";
    assign_field->setText(captured_name);
    assign_field->clearFocus();
    // Losing the focus has normally stopped the capture already; this covers a field that had no
    // focus to lose.
    stop_capture();
}

void home_signle_view::home_signle_newkey_set_text_clear()
{
    qCDebug(lcHome) << "home_signle_newkey_set_text_clear()";
    assign_field->clear();
}

void home_signle_view::home_signle_oldkey_set_text(const QString& text)
{
    current_field->setText(text);
}

void home_signle_view::home_signle_oldkey_set_text_clear()
{
    qCDebug(lcHome) << "home_signle_oldkey_set_text_clear()";
    current_field->clear();
}
