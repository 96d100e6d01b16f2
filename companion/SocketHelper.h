#pragma once

#include "companion/companion_frame_buffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QTcpServer;
class QTcpSocket;

// The companion app's TCP server. It greets each client with the host name
// and password, decodes the frames clients send into command maps for the
// main window, and sends the main window's replies to the newest client.
//
// It listens on every address, so it only greets peers of the local machine
// or network (companion_peer_allowed) and at most `max_clients` at a time.
class SocketHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 default_port = 5499;
    static constexpr int max_clients = 8;

    explicit SocketHelper(QObject* parent = nullptr);
    explicit SocketHelper(quint16 port, QObject* parent = nullptr);
    ~SocketHelper() override;

    // Replaces the password announced to later clients; "null" announces none.
    void setPassword(const QString& password);

    // Sends one reply frame to the newest client still connected; dropped when
    // there is none.
    void sendResponse(const QString& text);

    bool isListening() const;
    quint16 serverPort() const;
    int clientCount() const { return clients_.size(); }

signals:
    void socketHelperSendData(const QVariantMap& command);
    // The last client went away (held keys must not stay held).
    void lastClientDisconnected();

private:
    struct client
    {
        QPointer<QTcpSocket> socket;
        companion_frame_buffer frames;
    };

    void newConnection();
    bool accept_client(QTcpSocket* socket);
    void readyRead(QTcpSocket* socket);
    void disconnected(QTcpSocket* socket);
    QString appSetupMode(const QList<QByteArray>& frames);
    client* find_client(QTcpSocket* socket);
    QTcpSocket* reply_socket() const;

    QTcpServer* server_;
    const QString command10_answer_;
    QString password_ = QStringLiteral("3817");
    QVector<client> clients_; // in the order they connected
};
