/*
 * Lets a lock file decide which process is first, and a local socket beside it carry messages to
 * that process. try_acquire() takes the lock and then listens; a process it returned false to can
 * call send_to_running(), which connects to the same path. Both paths come from the runtime folder
 * and the name, so instances meet only under the same name. A message is answered with one byte,
 * which the sender waits for.
 */
#include "single_instance_guard.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcInstance, "z9.platform.instance", QtInfoMsg)

namespace {

// One quint32 and two qint32 as QDataStream writes them: 3 times 4 bytes, without padding.
constexpr int message_size = 12;
constexpr int send_timeout_ms = 2000;

QString runtime_folder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty folder would put the files at the root, as "/name.lock".
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

single_instance_guard::single_instance_guard(const QString& name, QObject* parent)
    : QObject(parent)
    , lock_path_(runtime_folder() + QLatin1Char('/') + name + QStringLiteral(".lock"))
    , socket_path_(runtime_folder() + QLatin1Char('/') + name + QStringLiteral(".socket"))
{
}

single_instance_guard::~single_instance_guard() = default;

bool single_instance_guard::try_acquire()
{
    auto lock = std::make_unique<QLockFile>(lock_path_);
    // Never treat a live holder's lock as stale by age; a dead holder's lock is
    // recognised by its process id and taken over.
    lock->setStaleLockTime(0);
    // Zero means a single try without waiting, so a later instance learns at once that it is not
    // the first.
    if (!lock->tryLock(0)) {
        qCDebug(lcInstance) << "try_acquire() lock held:" << lock_path_ << lock->error();
        return false;
    }
    lock_ = std::move(lock);

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left here belongs to a dead instance.
    QLocalServer::removeServer(socket_path_);
    // A failed listen does not change the result: the lock alone decides who is first.
    if (!server_->listen(socket_path_))
        qCDebug(lcInstance) << "try_acquire() listen failed:" << server_->errorString();
    connect(server_, &QLocalServer::newConnection, this, &single_instance_guard::read_message);
    qCDebug(lcInstance) << "try_acquire() first instance";
    return true;
}

void single_instance_guard::read_message()
{
    // One signal may stand for several connections, so all that are pending are taken.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A message may arrive in pieces: after 5 of 12 bytes this leaves them buffered until
            // the next readyRead.
            if (socket->bytesAvailable() < message_size)
                return;
            QDataStream in(socket);
            quint32 message = 0;
            qint32 wparam = 0;
            qint32 lparam = 0;
            in >> message >> wparam >> lparam;
            socket->readAll();
            // The default answer of an unhandled window message.
            socket->write(QByteArray(1, '\0'));
            // Sent before the signal is emitted, so slow slots do not use up the sender's wait.
            socket->flush();
            qCDebug(lcInstance) << "message_received()" << Qt::hex << message << wparam << lparam;
            emit message_received(message, wparam, lparam);
        });
    }
}

bool single_instance_guard::send_to_running(quint32 message, qint32 wparam, qint32 lparam)
{
    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (!socket.waitForConnected(send_timeout_ms)) {
        qCDebug(lcInstance) << "send_to_running() no running window:" << socket.errorString();
        return false;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << message << wparam << lparam;
    socket.write(bytes);
    // Written bytes are not enough; the other side must reply, though the reply's value is not
    // looked at. Connecting, writing and reading may each take 2000 ms, so the call can block for
    // about six seconds.
    const bool answered = socket.waitForBytesWritten(send_timeout_ms)
                          && socket.waitForReadyRead(send_timeout_ms);
    socket.disconnectFromServer();
    return answered;
}
