#include "platform/stray_keys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace {

// A field the user types text into; a read-only one (or a combo box that
// only offers a choice) takes no input method.
bool takes_text(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_InputMethodEnabled)
           && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
               || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
               || qobject_cast<const QComboBox*>(widget));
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
        if (takes_text(widget) || widget->window()->isModal())
            break;
        event->accept();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
