#include "platform/stray_keys.h"

#include <QCoreApplication>
#include <QEvent>

stray_keys::stray_keys(QObject* parent)
    : QObject(parent)
{
}

void stray_keys::start()
{
    if (!on_)
        qApp->installEventFilter(this);
    on_ = true;
    since_.start();
}

bool stray_keys::active() const
{
    return on_ && !since_.hasExpired(std::chrono::milliseconds(longest).count());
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
    case QEvent::KeyRelease:
        if (active()) {
            // Accepted, an override keeps a shortcut from acting on the key.
            event->accept();
            return true;
        }
        stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
