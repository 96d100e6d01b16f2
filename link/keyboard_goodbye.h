#pragma once

#include "link/keyboard_command.h"

#include <QDeadlineTimer>
#include <QObject>

#include <chrono>
#include <functional>

// The goodbye (0x41 0x00) that tells the keyboard the program ends. It is
// the last command, so nothing waits behind it: it is written also while the
// link drops writes after a time-out, and written again as long as the
// keyboard lets it time out, until the keyboard takes it or the time given
// is up. A write of it waits at most one write time-out, so the event loop
// runs between tries and the end stays bounded.
class keyboard_goodbye : public QObject
{
    Q_OBJECT
public:
    // Writes the command, waiting up to the time-out given; libusb's result.
    using writer = std::function<int(const keyboard_command&, unsigned timeout_ms)>;

    explicit keyboard_goodbye(writer write, QObject* parent = nullptr);

    // Starts saying goodbye; done follows, once. A second call while it runs
    // changes nothing.
    void start(std::chrono::milliseconds within);

signals:
    void done(bool taken);

private:
    void try_once();

    writer write_;
    QDeadlineTimer deadline_;
    bool running_ = false;
};
