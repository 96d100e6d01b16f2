#include "platform/fan_app_notifier.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFanApp, "z9.platform.fanapp", QtInfoMsg)

fan_app_notifier::fan_app_notifier(const QString& window_title, QObject* parent)
    : QObject(parent)
    , timeout_(new QTimer(this))
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    socket_path_ = folder + QLatin1Char('/') + window_title + QStringLiteral(".socket");
    timeout_->setSingleShot(true);
    timeout_->setInterval(notice_timeout_ms);
    connect(timeout_, &QTimer::timeout, this, [this] { finish(false); });
}

void fan_app_notifier::send(quint32 message, qint32 wparam, qint32 lparam)
{
    qCDebug(lcFanApp) << "send()" << Qt::hex << message << wparam << lparam;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << message << wparam << lparam;
    waiting_.push_back(bytes);
    if (!socket_)
        start_next();
}

void fan_app_notifier::start_next()
{
    if (waiting_.empty() || socket_)
        return;
    socket_ = new QLocalSocket(this);
    connect(socket_, &QLocalSocket::connected, this, &fan_app_notifier::write_notice);
    connect(socket_, &QLocalSocket::bytesWritten, this, &fan_app_notifier::check_written);
    connect(socket_, &QLocalSocket::errorOccurred, this, [this] { finish(false); });
    timeout_->start();
    socket_->connectToServer(socket_path_);
}

void fan_app_notifier::write_notice()
{
    socket_->write(waiting_.front());
}

void fan_app_notifier::check_written()
{
    if (socket_->bytesToWrite() == 0)
        finish(true);
}

// Runs inside the socket's own signals, so the socket is let go of later,
// and the next notice starts from the event loop.
void fan_app_notifier::finish(bool delivered)
{
    qCDebug(lcFanApp) << "notice" << (delivered ? "delivered on" : "not delivered, nobody listens on")
                      << socket_path_;
    timeout_->stop();
    socket_->disconnect(this);
    if (delivered)
        socket_->disconnectFromServer();
    else
        socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
    waiting_.pop_front();
    emit notice_done(delivered);
    if (!waiting_.empty())
        QTimer::singleShot(0, this, &fan_app_notifier::start_next);
}

// Its meta-object compiled here, not with the rest of the library's: so the
// fan link, which uses only this class of the library, does not pull in the
// device watcher and with it libusb.
#include "moc_fan_app_notifier.cpp"
