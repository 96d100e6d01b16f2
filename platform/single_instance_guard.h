#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Keeps the program to one instance per user. The first instance holds a lock
// file in the runtime folder and listens on a local socket beside it; a later
// instance finds the lock taken and hands the running one a window message
// (message number and two parameters) over the socket instead of starting.
// A lock left behind by a killed instance is stale and taken over.
class single_instance_guard : public QObject
{
    Q_OBJECT
public:
    explicit single_instance_guard(const QString& name, QObject* parent = nullptr);
    ~single_instance_guard() override;

    // True when this process is now the only instance; it then listens for
    // messages from later instances.
    bool try_acquire();

    // Sends a message to the running instance and waits for its answer.
    // False when nobody answered (the message went nowhere).
    bool send_to_running(quint32 message, qint32 wparam, qint32 lparam);

signals:
    void message_received(quint32 message, qint32 wparam, qint32 lparam);

private:
    void read_message();

    QString lock_path_;
    QString socket_path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};
