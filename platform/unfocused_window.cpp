#include "platform/unfocused_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Lets the window take the focus at the first click in it. Until then keys
// that reach it anyway (a window manager or platform that activates it all
// the same) are dropped: they were meant for another window.
class focus_on_click : public QObject
{
public:
    focus_on_click(QWidget* window, QWindow* focused_before)
        : QObject(window)
        , window_(window)
        , focused_before_(focused_before)
    {
        setObjectName(name());
    }

    static QString name() { return QStringLiteral("focus_on_click"); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!(window_->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::FocusIn:
            // Activated all the same: the focus goes back where the user was.
            if (QWindow* back = window_to_return_to())
                back->requestActivate();
            return false;
        case QEvent::MouseButtonPress:
            window_->overrideWindowFlags(window_->windowFlags() & ~Qt::WindowDoesNotAcceptFocus);
            window_->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
            window_->activateWindow();
            return false;
        default:
            return false;
        }
    }

private:
    // The window focused before, or when it is gone (a dialog that closed as
    // this window appeared) a main window of the program that is shown.
    QWindow* window_to_return_to() const
    {
        if (focused_before_ && focused_before_->isVisible())
            return focused_before_;
        const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
        const auto other = std::find_if(windows.cbegin(), windows.cend(), [this](const QWindow* window) {
            return window != window_->windowHandle() && window->isVisible() && window->type() == Qt::Window;
        });
        return other != windows.cend() ? *other : nullptr;
    }

    QWidget* window_;
    QPointer<QWindow> focused_before_;
};

} // namespace

void show_without_focus(QWidget* window)
{
    // Changing the flags forgets the widget that gets the focus with the
    // window (a box's default button): it is given it back once shown.
    const QPointer<QWidget> focus = window->focusWidget();
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Clicks in the other window would hide it behind that window otherwise.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    window->show();
    window->raise();
    if (focus)
        focus->setFocus();
    // The native window exists once shown; every click in it passes here
    // before it reaches a button. Shown again, it waits for a new click.
    delete window->findChild<QObject*>(focus_on_click::name(), Qt::FindDirectChildrenOnly);
    window->windowHandle()->installEventFilter(new focus_on_click(window, QGuiApplication::focusWindow()));
}
