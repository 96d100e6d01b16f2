#include "platform/stray_keys.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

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
