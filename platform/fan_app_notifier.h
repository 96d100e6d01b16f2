#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>

class QLocalSocket;
class QTimer;

// Tells the maker's separate fan-lighting application something, the way a
// window message would reach its window: the message number and its two
// parameters over a per-user local socket named after the application's
// window, in the runtime folder. Nobody listening means nothing happens, as
// when the window is not there.
//
// Never waits: send() returns at once, and the connection is made and
// written on the event loop of the notifier's thread. Each notice goes over
// a connection of its own, the next one only after the one before has been
// handed over or given up, so the application gets them in the order sent.
class fan_app_notifier : public QObject
{
    Q_OBJECT
public:
    // A notice the application has not taken by then counts as not
    // delivered; the next one gets its turn.
    static constexpr int notice_timeout_ms = 5000;

    explicit fan_app_notifier(const QString& window_title, QObject* parent = nullptr);

    // The socket the application listens on: "<runtime folder>/<title>.socket".
    QString socket_path() const { return socket_path_; }

    // Queues (message, wparam, lparam), sent as three big-endian 32-bit
    // numbers.
    void send(quint32 message, qint32 wparam, qint32 lparam);

signals:
    // One per notice, in the order sent: whether the application took it.
    void notice_done(bool delivered);

private:
    void start_next();
    void write_notice();
    void check_written();
    void finish(bool delivered);

    QString socket_path_;
    std::deque<QByteArray> waiting_;
    QLocalSocket* socket_ = nullptr;   // the connection of the first waiting notice
    QTimer* timeout_;
};
