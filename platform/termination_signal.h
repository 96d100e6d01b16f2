#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C) into a Qt signal
// on the GUI thread, so the program can say goodbye to the keyboard and stop
// its threads instead of dying in the middle of a USB transfer.
class termination_signal : public QObject
{
    Q_OBJECT
public:
    explicit termination_signal(QObject* parent = nullptr);
    ~termination_signal() override;

signals:
    // waited: how long ago the first signal came. The window's thread may
    // have been held meanwhile, and the quit's bound counts from the request.
    void requested(std::chrono::milliseconds waited);

private:
    void read_signal();

    QSocketNotifier* notifier_ = nullptr;
};
