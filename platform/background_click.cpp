/*
 * Moves the focus from a text field to the area when a press reaches the area itself. The window's
 * filter sees the press first and notes whether it follows an activation; the area's filter then
 * acts on that note. Both let the event travel on.
 */
#include "platform/background_click.h"

#include "platform/text_field.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

background_click::background_click(QWidget* area)
    : QObject(area)
    , area_(area)
{
    area->installEventFilter(this);
}

bool background_click::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::MouseButtonPress) {
        // The first press after an activation uses up the flag, so the next one ends typing again.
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

void background_click::watch_window()
{
    QWindow* const window = area_->window()->windowHandle();
    // Checked at each activation, as the native window may not exist at construction or may have
    // changed since.
    if (window == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}
