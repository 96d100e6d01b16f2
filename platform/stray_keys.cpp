#include "platform/stray_keys.h"

#include "platform/text_field.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace {

// Keys that make a field act (Enter confirms, renames or saves what was typed
// so far; Escape throws it away) rather than type into it. A Space is text
// in a field, and a button's Space is dropped anyway.
bool acts_in_a_field(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

} // namespace

stray_keys::stray_keys(clock now, QObject* parent)
    : QObject(parent)
    , now_(std::move(now))
{
}

void stray_keys::start()
{
    if (!on_)
        qApp->installEventFilter(this);
    on_ = true;
    since_ = now_();
}

bool stray_keys::active() const
{
    return on_ && now_() - since_ < longest;
}

void stray_keys::stop()
{
    if (!on_)
        return;
    on_ = false;
    qApp->removeEventFilter(this);
}

bool stray_keys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        stop();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!active()) {
            stop();
            break;
        }
        // A key goes to the window first, then to its focus widget and up
        // through the widgets that ignore it: each is judged where it lands.
        if (!watched->isWidgetType())
            break;
        const auto* widget = static_cast<QWidget*>(watched);
        const bool text_field = takes_typed_text(widget);
        if (text_field ? !acts_in_a_field(static_cast<QKeyEvent*>(event)) : widget->window()->isModal())
            break;
        event->accept();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
