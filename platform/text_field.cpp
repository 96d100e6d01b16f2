#include "platform/text_field.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace {

// Remembers why the field last lost the focus. It sees the focus-out before
// the field does, and the field finishes the editing while handling it.
class focus_out_reason : public QObject
{
public:
    explicit focus_out_reason(QLineEdit* field)
        : QObject(field)
    {
        field->installEventFilter(this);
    }

    bool window_left() const { return window_left_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            window_left_ = window_focus_only(static_cast<QFocusEvent*>(event)->reason());
        else if (event->type() == QEvent::FocusIn)
            window_left_ = false;
        return QObject::eventFilter(watched, event);
    }

private:
    bool window_left_ = false;
};

} // namespace

bool takes_typed_text(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_InputMethodEnabled)
           && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
               || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
               || qobject_cast<const QComboBox*>(widget));
}

bool window_focus_only(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void when_done_with(QLineEdit* field, std::function<void()> done)
{
    const auto* reason = new focus_out_reason(field);
    QObject::connect(field, &QLineEdit::editingFinished, reason, [reason, done = std::move(done)] {
        if (!reason->window_left())
            done();
    });
}
