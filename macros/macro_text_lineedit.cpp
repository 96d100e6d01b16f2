/*
 * Turns a line edit's focus events into the signal focussed, true on gaining and false on losing
 * focus, after QLineEdit has handled the event itself, so a connected slot may change the text.
 */
#include "macros/macro_text_lineedit.h"

#include "macros/macro_log.h"

macro_text_lineedit::macro_text_lineedit(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("labelFanName"));
    // The sheet matches by object name, so renaming the field switches it off.
    setStyleSheet(QStringLiteral(
        "QLineEdit#labelFanName {font-family: Arial; font-size:12px;color: gray; border: 0px solid red;}"));
    setAlignment(Qt::AlignCenter);
    // Key names, not typed text: no input method may compose into the field.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void macro_text_lineedit::focusInEvent(QFocusEvent* event)
{
    qCDebug(lcMacros) << "focusInEvent";
    QLineEdit::focusInEvent(event);
    emit focussed(true);
}

void macro_text_lineedit::focusOutEvent(QFocusEvent* event)
{
    qCDebug(lcMacros) << "focusOutEvent";
    QLineEdit::focusOutEvent(event);
    clearFocus();
    emit focussed(false);
}
