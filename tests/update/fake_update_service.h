#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

class QTcpServer;
class QTcpSocket;

// A tiny HTTP/1.1 server on 127.0.0.1 standing in for the update service: it
// records each request and answers with the next queued status and body.
class fake_update_service : public QObject
{
    Q_OBJECT
public:
    struct request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    fake_update_service();

    QByteArray base_address() const;
    void queue_answer(const QByteArray& body, int status = 200);

    QList<request> requests;

signals:
    void request_received();

private:
    void read_from(QTcpSocket* socket);

    QTcpServer* server_;
    QList<QPair<int, QByteArray>> answers_;
};
