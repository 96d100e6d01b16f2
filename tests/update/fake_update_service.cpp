/*
 * Accepts local TCP connections and plays one scripted HTTP exchange on each. Arriving data leads
 * to read_from(), which waits for a complete request, records it, sends the next queued answer and
 * closes the connection. It runs on the event loop, so a test queues its answers before the
 * request arrives.
 */
#include "fake_update_service.h"

#include <QTcpServer>
#include <QTcpSocket>

fake_update_service::fake_update_service()
    : server_(new QTcpServer(this))
{
    server_->listen(QHostAddress::LocalHost);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_from(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray fake_update_service::base_address() const
{
    return "http://127.0.0.1:" + QByteArray::number(server_->serverPort());
}

void fake_update_service::queue_answer(const QByteArray& body, int status)
{
    answers_.append({status, body});
}

void fake_update_service::read_from(QTcpSocket* socket)
{
    // The whole request stays in the socket until it has fully arrived.
    const QByteArray data = socket->peek(socket->bytesAvailable());
    const int header_end = data.indexOf("\r\n\r\n");
    if (header_end < 0)
        return;

    request r;
    const QList<QByteArray> lines = data.left(header_end).split('\n');
    const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
    r.method = request_line.value(0);
    r.path = request_line.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            r.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // Without a Content-Length header this is 0, and the request ends at the blank line, whose 4
    // bytes are added below.
    const int length = r.headers.value("content-length").toInt();
    if (data.size() < header_end + 4 + length)
        return;
    socket->read(header_end + 4 + length);
    r.body = data.mid(header_end + 4, length);
    requests.append(r);

    // With nothing queued the answer is an empty 404, so a test that looks only at requests need
    // not queue one.
    const QPair<int, QByteArray> answer = answers_.isEmpty() ? qMakePair(404, QByteArray()) : answers_.takeFirst();
    socket->write("HTTP/1.1 " + QByteArray::number(answer.first) + " Answer\r\n"
                  "Content-Type: application/json\r\n"
                  "Content-Length: " + QByteArray::number(answer.second.size()) + "\r\n"
                  "Connection: close\r\n\r\n" + answer.second);
    // The socket closes only after the pending answer has been written.
    socket->disconnectFromHost();
    emit request_received();
}
