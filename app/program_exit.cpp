#include "program_exit.h"

#include "app/NIMBProRGB.h"
#include "platform/termination_signal.h"

#include <QApplication>
#include <QEvent>

program_exit::program_exit(QApplication& application, NIMBProRGB& window)
    : application_(application)
    , window_(window)
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's stand-in session management closes every window when the session
    // saves, and cancels the logout when one refuses; ours refuses every close
    // but the quit path. The session's end arrives as a Quit event instead.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    application_.installEventFilter(this);

    auto* termination = new termination_signal(this);
    connect(termination, &termination_signal::requested, &window_, &NIMBProRGB::quit_after);
    connect(&window_, &NIMBProRGB::quit_done, &application_, &QCoreApplication::quit);
}

bool program_exit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &application_ && event->type() == QEvent::Quit) {
        window_.quit_function();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
