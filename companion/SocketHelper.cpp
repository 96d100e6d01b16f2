#include "companion/SocketHelper.h"

#include "companion/companion_codec.h"
#include "companion/companion_log.h"
#include "companion/companion_peer_filter.h"
#include "platform/tcp_keepalive.h"

#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <QSet>

#include <poll.h>

#include <algorithm>

namespace {

const QString no_reply = QStringLiteral("null");

// A device that leaves the network without closing is noticed within
// 10 + 3 * 5 seconds of silence.
constexpr std::chrono::seconds keepalive_idle{10};
constexpr std::chrono::seconds keepalive_interval{5};
constexpr int keepalive_probes = 3;

// The addresses turned away lately, so one device trying again and again is
// counted once; a flood of addresses forgets the oldest.
constexpr int max_turned_away_remembered = 64;

// Far more devices than a network holds: only a flood of addresses makes the
// oldest refused ones be asked about again.
constexpr int max_refused_remembered = 1024;

// Whether the device closed its end of the connection, though the event loop
// may not have seen it yet: an answer given in that moment must not let in a
// device that has already left.
bool has_left(const QTcpSocket& socket)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return true;
    pollfd watched{ int(socket.socketDescriptor()), POLLRDHUP, 0 };
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

SocketHelper::SocketHelper(QObject* parent)
    : SocketHelper(default_port, parent)
{
}

SocketHelper::SocketHelper(quint16 port, QObject* parent)
    : SocketHelper(port, QString(), parent)
{
}

SocketHelper::SocketHelper(quint16 port, const QString& allowed_peers_file, QObject* parent)
    : QObject(parent)
    , server_(new QTcpServer(this))
    , allowance_(allowed_peers_file)
    , peer_address_([](const QTcpSocket& socket) { return socket.peerAddress(); })
    , goes_before_([](const QHostAddress&, const QHostAddress&) { return false; })
    , refused_(max_refused_remembered)
    , turned_away_(max_turned_away_remembered)
{
    connect(server_, &QTcpServer::newConnection, this, &SocketHelper::newConnection);
    const bool listening = server_->listen(QHostAddress::Any, port);
    qCDebug(lcCompanion) << "Listening:" << listening << port;
}

SocketHelper::~SocketHelper()
{
    // The sockets die with the server after this object's members; none of
    // their last signals may reach a half-destroyed helper.
    for (const client& c : qAsConst(clients_)) {
        if (c.socket)
            c.socket->disconnect(this);
    }
}

void SocketHelper::setPassword(const QString& password)
{
    password_ = password;
}

void SocketHelper::setPeerAddressSource(peer_address_source source)
{
    peer_address_ = std::move(source);
}

void SocketHelper::setQuestionOrder(question_order goes_before)
{
    goes_before_ = std::move(goes_before);
}

bool SocketHelper::isListening() const
{
    return server_->isListening();
}

quint16 SocketHelper::serverPort() const
{
    return server_->serverPort();
}

void SocketHelper::newConnection()
{
    qCDebug(lcCompanion) << "Socket:newConnection";
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        if (!accept_client(socket)) {
            socket->abort();
            socket->deleteLater();
        }
    }
}

bool SocketHelper::accept_client(QTcpSocket* socket)
{
    const QHostAddress peer = companion_peer_address(peer_address_(*socket));
    if (!companion_peer_allowed(peer) || refused_.contains(peer)) {
        qCDebug(lcCompanion) << "newConnection() refused peer" << peer.toString();
        return false;
    }
    const bool allowed = allowance_.is_allowed(peer);
    if (allowed && greeted_count() >= max_clients) {
        qCDebug(lcCompanion) << "newConnection() refused peer" << peer.toString() << "with" << greeted_count()
                             << "clients served";
        return false;
    }
    const bool asked = asking_.contains(peer);
    if (!allowed && !asked && asking_.size() >= max_waiting_peers && !make_room_for(peer)) {
        qCDebug(lcCompanion) << "newConnection() refused peer" << peer.toString() << "with" << asking_.size()
                             << "devices waiting for an answer";
        turned_away(peer);
        return false;
    }
    // Qt stops reading from the network while this much waits unread, which
    // bounds what one flooding client can hold in memory.
    socket->setReadBufferSize(companion_frame_buffer::max_frame_bytes);
    if (!enable_tcp_keepalive(socket->socketDescriptor(), keepalive_idle, keepalive_interval, keepalive_probes))
        qCDebug(lcCompanion) << "no keep-alive for peer" << peer.toString();
    clients_.append(client{socket, {}, peer, false});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { disconnected(socket); });
    // A connection found dead (no answer to keep-alive probes) is gone as a
    // closed one is, whether or not the socket goes on to report a close;
    // it is closed once the socket is done reporting.
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        qCDebug(lcCompanion) << "Socket:error" << error;
        disconnected(socket);
        QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection);
    });

    if (allowed) {
        greet(clients_.last());
        return true;
    }
    // One waiting connection per address: the newest, which is the live one
    // when a companion app gave up and tried again. The older ones close
    // once the newest holds the place, so the question stays.
    close_clients([&peer, socket](const client& c) { return c.peer == peer && !c.greeted && c.socket != socket; });
    if (!asked) {
        qCDebug(lcCompanion) << "newConnection() asks about peer" << peer.toString();
        asking_.insert(peer);
        // Last: the answer may come at once and change the client list.
        emit peerApprovalRequested(peer);
    }
    return true;
}

bool SocketHelper::make_room_for(const QHostAddress& peer)
{
    // The waiting device whose question has been on screen longest yields;
    // it is asked again when it next connects and a place is free.
    const client* yielding = nullptr;
    for (const client& c : clients_) {
        if (!c.greeted && goes_before_(peer, c.peer) && (!yielding || goes_before_(yielding->peer, c.peer)))
            yielding = &c;
    }
    if (!yielding)
        return false;
    const QHostAddress yields = yielding->peer;
    qCDebug(lcCompanion) << "peer" << yields.toString() << "yields its waiting place to" << peer.toString();
    close_clients([&yields](const client& c) { return c.peer == yields && !c.greeted; });
    return !asking_.contains(yields);
}

void SocketHelper::turned_away(const QHostAddress& peer)
{
    if (!turned_away_.insert(peer))
        return;
    ++turned_away_count_;
    emit peersTurnedAway(turned_away_count_);
}

void SocketHelper::greet(client& c)
{
    c.greeted = true;
    const QString host_name = QHostInfo::localHostName();
    const QByteArray greeting = companion_codec::greeting(host_name, password_);
    qCDebug(lcCompanion) << host_name << "Response:" << greeting;
    c.socket->write(greeting);
}

void SocketHelper::answerPeer(const QHostAddress& peer, peer_answer answer)
{
    const QHostAddress address = companion_peer_address(peer);
    asking_.remove(address);
    qCDebug(lcCompanion) << "peer" << address.toString() << "answered" << int(answer);
    const auto waiting = [&address](const client& c) { return c.peer == address && !c.greeted; };
    if (answer != peer_answer::allowed) {
        if (answer == peer_answer::refused)
            refused_.insert(address);
        close_clients(waiting);
        return;
    }
    if (!still_waiting(address)) {
        qCDebug(lcCompanion) << "peer" << address.toString() << "left before it was allowed";
        return;
    }
    if (!allowance_.allow(address))
        qCDebug(lcCompanion) << "peer" << address.toString() << "allowed for this connection only";
    if (greeted_count() >= max_clients) {
        qCDebug(lcCompanion) << "peer" << address.toString() << "allowed, but all places are taken";
        close_clients(waiting);
    } else {
        for (client& c : clients_) {
            if (waiting(c) && c.socket)
                greet(c);
        }
    }
    emit allowedPeersChanged(connectionOnlyPeerCount());
}

bool SocketHelper::still_waiting(const QHostAddress& peer)
{
    close_clients([&peer](const client& c) { return c.peer == peer && !c.greeted && c.socket && has_left(*c.socket); });
    return std::any_of(clients_.begin(), clients_.end(),
                       [&peer](const client& c) { return c.peer == peer && !c.greeted && c.socket; });
}

void SocketHelper::waiting_client_left(const QHostAddress& peer)
{
    const bool replaced = std::any_of(clients_.begin(), clients_.end(),
                                      [&peer](const client& c) { return c.peer == peer && !c.greeted; });
    if (replaced || !asking_.remove(peer))
        return;
    qCDebug(lcCompanion) << "peer" << peer.toString() << "left while waiting for an answer";
    emit peerApprovalWithdrawn(peer);
}

void SocketHelper::dropUnallowedPeers()
{
    close_clients([this](const client& c) { return c.greeted && !allowance_.is_allowed(c.peer); });
}

int SocketHelper::connectionOnlyPeerCount() const
{
    QSet<QHostAddress> peers;
    for (const client& c : clients_) {
        if (c.greeted && !allowance_.is_allowed(c.peer))
            peers.insert(c.peer);
    }
    return peers.size();
}

void SocketHelper::close_clients(const std::function<bool(const client&)>& which)
{
    // Closing a socket removes its client at once, so the sockets are picked
    // before any is closed.
    QVector<QPointer<QTcpSocket>> chosen;
    for (const client& c : qAsConst(clients_)) {
        if (which(c))
            chosen.append(c.socket);
    }
    for (const QPointer<QTcpSocket>& socket : qAsConst(chosen)) {
        if (socket)
            socket->abort();
    }
}

int SocketHelper::greeted_count() const
{
    return int(std::count_if(clients_.begin(), clients_.end(), [](const client& c) { return c.greeted; }));
}

void SocketHelper::readyRead(QTcpSocket* socket)
{
    client* c = find_client(socket);
    if (!c)
        return;
    const QByteArray read = socket->readAll();
    if (!c->greeted) {
        qCDebug(lcCompanion) << "dropped" << read.size() << "bytes of a peer not allowed yet";
        return;
    }
    qCDebug(lcCompanion) << "appSetupMode()";
    qCDebug(lcCompanion) << "BEFORE:" << read.left(256);
    // Take the frames out first: handling them runs the main window's
    // commands, which may change the client list.
    const QList<QByteArray> frames = c->frames.append(read);
    const QString reply = appSetupMode(frames);
    if (reply == no_reply)
        return;
    qCDebug(lcCompanion) << "Response:" << reply.toUtf8();
    if (!reply.isEmpty() && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(reply.toUtf8());
}

QString SocketHelper::appSetupMode(const QList<QByteArray>& frames)
{
    qCDebug(lcCompanion) << "strlist.count():" << frames.size();
    QString reply = no_reply;
    for (int i = 0; i < frames.size(); ++i) {
        qCDebug(lcCompanion) << "strlist.count():" << frames.at(i).left(256);
        const QString text = companion_codec::decodeBase64(frames.at(i));
        qCDebug(lcCompanion) << "socketHelperReceiveData:" << text.left(256);
        const companion_codec::message message = companion_codec::parse_message(text);
        switch (message.type) {
        case companion_codec::message::kind::ignored:
            break;
        case companion_codec::message::kind::answer_request:
            // Answered with the (empty) command-10 text; the frames after it
            // are still handled.
            reply = command10_answer_;
            break;
        case companion_codec::message::kind::command:
            if (companion_codec::is_volume_message(text))
                qCDebug(lcCompanion) << "socket_volumePercent_" << i << ":" << message.map;
            emit socketHelperSendData(message.map);
            break;
        }
    }
    return reply;
}

void SocketHelper::disconnected(QTcpSocket* socket)
{
    qCDebug(lcCompanion) << "Socket:disconnected";
    socket->deleteLater();
    const client* gone = find_client(socket);
    if (!gone)
        return;
    const QHostAddress peer = gone->peer;
    const bool greeted = gone->greeted;
    // Only a greeted client can have held keys down.
    const int before = greeted_count();
    clients_.erase(std::remove_if(clients_.begin(), clients_.end(),
                                  [socket](const client& c) { return c.socket == socket; }),
                   clients_.end());
    if (before > 0 && greeted_count() == 0)
        emit lastClientDisconnected();
    if (!greeted)
        waiting_client_left(peer);
    else if (!allowance_.is_allowed(peer))
        emit allowedPeersChanged(connectionOnlyPeerCount());
}

void SocketHelper::sendResponse(const QString& text)
{
    QTcpSocket* socket = reply_socket();
    if (!socket)
        return;
    const QByteArray frame = companion_codec::frame(text);
    qCDebug(lcCompanion) << "Response:" << frame;
    socket->write(frame);
}

SocketHelper::client* SocketHelper::find_client(QTcpSocket* socket)
{
    for (client& c : clients_) {
        if (c.socket == socket)
            return &c;
    }
    return nullptr;
}

QTcpSocket* SocketHelper::reply_socket() const
{
    // Replies go to the newest greeted client; when it has left, to the newest
    // of those still connected.
    for (int i = clients_.size() - 1; i >= 0; --i) {
        QTcpSocket* socket = clients_.at(i).socket;
        if (clients_.at(i).greeted && socket && socket->state() == QAbstractSocket::ConnectedState)
            return socket;
    }
    return nullptr;
}
