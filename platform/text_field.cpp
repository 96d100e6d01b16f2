#include "platform/text_field.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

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

// Watches the area for presses that reach it, and its window for the first
// press after the window was activated, which it sees before any widget.
class background_click : public QObject
{
public:
    explicit background_click(QWidget* area)
        : QObject(area)
        , area_(area)
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::MouseButtonPress) {
            activating_click_ = window_activated_;
            window_activated_ = false;
        } else if (watched == area_ && event->type() == QEvent::WindowActivate) {
            window_activated_ = true;
            watch_window();
        } else if (watched == area_ && event->type() == QEvent::MouseButtonPress && !activating_click_) {
            QWidget* const focused = QApplication::focusWidget();
            if (focused && area_->isAncestorOf(focused) && takes_typed_text(focused))
                area_->setFocus(Qt::MouseFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch_window()
    {
        QWindow* const window = area_->window()->windowHandle();
        if (window == window_)
            return;
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        if (window_)
            window_->installEventFilter(this);
    }

    QWidget* area_;
    QPointer<QWindow> window_;
    bool window_activated_ = false;
    bool activating_click_ = false;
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

void end_typing_on_background_click(QWidget* area)
{
    new background_click(area);
}
