#pragma once

#include "companion/companion_frame_buffer.h"
#include "companion/companion_peer_allowance.h"
#include "companion/recent_addresses.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class QTcpServer;
class QTcpSocket;

// The companion app's TCP server. It greets each client with the host name
// and password, decodes the frames clients send into command maps for the
// main window, and sends the main window's replies to the newest client.
//
// It listens on every address, so it only serves peers of the local machine
// or network (companion_peer_allowed) and at most `max_clients` at a time.
// A peer on another machine may make the keyboard type on this one, so it is
// greeted only once the user allowed its address: until then it waits without
// a greeting and what it sends is dropped. The question goes out as a signal
// and its answer comes back later, so the server keeps serving meanwhile.
// Waiting connections have places of their own, one per address and at most
// `max_waiting_peers` addresses, so devices nobody allowed never keep the
// machine's own companion app or an allowed device out. While they are full,
// a device whose question has been on screen for less time (none, for a
// device not asked yet) takes the place of one whose has been on screen
// longer, so devices that leave and come back cannot keep a new one out. A
// device turned away because those places are full is counted for the user
// to see. The system
// probes every connection that stays silent, so one whose device left the
// network without closing ends within half a minute.
class SocketHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 default_port = 5499;
    static constexpr int max_clients = 8;
    static constexpr int max_waiting_peers = 4;

    explicit SocketHelper(QObject* parent = nullptr);
    explicit SocketHelper(quint16 port, QObject* parent = nullptr);
    // Remembers the devices the user allowed in `allowed_peers_file`; without
    // one an allowance lasts for the connection only.
    SocketHelper(quint16 port, const QString& allowed_peers_file, QObject* parent = nullptr);
    ~SocketHelper() override;

    enum class peer_answer { allowed, refused, unanswered };

    // Where a client's address is taken from; tests let loopback clients pose
    // as other machines.
    using peer_address_source = std::function<QHostAddress(const QTcpSocket&)>;
    void setPeerAddressSource(peer_address_source source);

    // Whether the question about `peer` goes before the one about `waiting`:
    // it has been on screen for less time, and the other is not on screen
    // now. Without one, none goes before another.
    using question_order = std::function<bool(const QHostAddress& peer, const QHostAddress& waiting)>;
    void setQuestionOrder(question_order goes_before);

    // Replaces the password announced to later clients; "null" announces none.
    void setPassword(const QString& password);

    // Sends one reply frame to the newest client still connected; dropped when
    // there is none.
    void sendResponse(const QString& text);

    bool isListening() const;
    quint16 serverPort() const;
    int clientCount() const { return clients_.size(); }

    // The user's answer to peerApprovalRequested. An allowed address is
    // remembered and its waiting client greeted when a place is free (closed
    // otherwise, to come back). The client of a refused or unanswered one is
    // closed. A refused one is not asked about again while the program runs,
    // so a device cannot raise the question again by reconnecting; an
    // unanswered one (nobody was there) is asked again when it next connects.
    // An answer that comes when the device has left allows nothing.
    void answerPeer(const QHostAddress& peer, peer_answer answer);

    // Closes the served clients whose address is no longer allowed (after the
    // allowed devices were forgotten), those served for their connection only
    // included.
    void dropUnallowedPeers();

    // The devices served whose address is not remembered: allowed when the
    // file of allowed devices could not be written, for their connection only.
    int connectionOnlyPeerCount() const;

    // The devices closed unasked because every waiting place was taken, since
    // the start; a device trying again and again counts once.
    int turnedAwayPeerCount() const { return turned_away_count_; }

signals:
    void socketHelperSendData(const QVariantMap& command);
    // The last client went away (held keys must not stay held).
    void lastClientDisconnected();
    // A peer that is not allowed yet connected; asked once per address until
    // answerPeer answers it. A newer connection of an address that waits
    // takes the place of the older one.
    void peerApprovalRequested(const QHostAddress& peer);
    // The device asked about left before an answer: the question is void and
    // its waiting place free.
    void peerApprovalWithdrawn(const QHostAddress& peer);
    // A device was allowed, or one served for its connection only left.
    void allowedPeersChanged(int connection_only);
    // One more device was closed unasked because every waiting place was
    // taken; `count` is turnedAwayPeerCount().
    void peersTurnedAway(int count);

private:
    struct client
    {
        QPointer<QTcpSocket> socket;
        companion_frame_buffer frames;
        QHostAddress peer;
        bool greeted = false;
    };

    void newConnection();
    bool accept_client(QTcpSocket* socket);
    bool make_room_for(const QHostAddress& peer);
    void turned_away(const QHostAddress& peer);
    void greet(client& c);
    bool still_waiting(const QHostAddress& peer);
    void waiting_client_left(const QHostAddress& peer);
    void close_clients(const std::function<bool(const client&)>& which);
    int greeted_count() const;
    void readyRead(QTcpSocket* socket);
    void disconnected(QTcpSocket* socket);
    QString appSetupMode(const QList<QByteArray>& frames);
    client* find_client(QTcpSocket* socket);
    QTcpSocket* reply_socket() const;

    QTcpServer* server_;
    const QString command10_answer_;
    QString password_ = QStringLiteral("3817");
    QVector<client> clients_; // in the order they connected
    companion_peer_allowance allowance_;
    peer_address_source peer_address_;
    question_order goes_before_;
    QSet<QHostAddress> asking_;
    recent_addresses refused_;
    recent_addresses turned_away_;
    int turned_away_count_ = 0;
};
