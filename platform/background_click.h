#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A click on an area's background (a press no control of it takes) ends the
// typing in a text field of the area, as a click on another control does.
// The click that brings the window back does not: a window manager hands
// the window the click that activates it, and the user goes on typing.
class background_click : public QObject
{
public:
    // Watches `area`, which owns it.
    explicit background_click(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_window();

    QWidget* area_;
    // The area's window sees every press before any widget does.
    QPointer<QWindow> window_;
    bool window_activated_ = false;
    bool activating_click_ = false;
};
