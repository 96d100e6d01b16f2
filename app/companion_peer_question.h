#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <chrono>

class SocketHelper;

// Asks the user whether a device on the network may use the companion server
// and hands the answer to the server. The question leaves the program running,
// so other companion clients keep being served while it is open. A device
// that leaves before the answer takes its question with it, shown or waiting.
class companion_peer_question : public QObject
{
    Q_OBJECT
public:
    // A question nobody answers in this time on screen counts as unanswered:
    // the device is closed and asked again when it next connects. The time
    // is the address's: a device that leaves and comes back finds its
    // question with the time it had left.
    static constexpr std::chrono::seconds answer_time{60};

    // Lives as long as the server it asks for.
    explicit companion_peer_question(SocketHelper* server);

private:
    void ask(const QHostAddress& peer);
    void withdraw(const QHostAddress& peer);

    QPointer<SocketHelper> server_;
    // Each open question's box lives as long as its entry here.
    QHash<QHostAddress, QObject*> open_;
};
