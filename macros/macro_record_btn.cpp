/*
 * Hands each focus event to QPushButton first and then emits focussed, so listeners run after the
 * button has handled the change itself.
 */
#include "macros/macro_record_btn.h"

#include "macros/macro_log.h"

macro_record_btn::macro_record_btn(QWidget* parent)
    : QPushButton(parent)
{
}

void macro_record_btn::focusInEvent(QFocusEvent* event)
{
    qCDebug(lcMacros) << "focusInEvent";
    QPushButton::focusInEvent(event);
    emit focussed(true);
}

void macro_record_btn::focusOutEvent(QFocusEvent* event)
{
    qCDebug(lcMacros) << "focusOutEvent";
    QPushButton::focusOutEvent(event);
    emit focussed(false);
}
