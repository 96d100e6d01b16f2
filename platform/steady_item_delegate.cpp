/*
 * Keeps a cell editor open by hiding window-level focus-outs from Qt's delegate; the editor itself
 * still receives them.
 */
#include "platform/steady_item_delegate.h"

#include "platform/text_field.h"

#include <QFocusEvent>

bool steady_item_delegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && window_focus_only(static_cast<QFocusEvent*>(event)->reason()))
        return false;
    return QStyledItemDelegate::eventFilter(editor, event);
}
