#include "platform/field_done.h"

#include "platform/text_field.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

field_done::field_done(QLineEdit* field, std::function<void()> done)
    : QObject(field)
    , done_(std::move(done))
{
    field->installEventFilter(this);
    connect(field, &QLineEdit::editingFinished, this, [this] {
        if (!window_left_)
            done_();
    });
}

// The filter sees a focus-out before the field does, and the field finishes
// the editing while handling it.
bool field_done::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        window_left_ = window_focus_only(static_cast<QFocusEvent*>(event)->reason());
    else if (event->type() == QEvent::FocusIn)
        window_left_ = false;
    return QObject::eventFilter(watched, event);
}
