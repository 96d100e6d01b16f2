#include "platform/fan_app_notifier.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcFanApp, "z9.platform.fanapp", QtInfoMsg)

namespace {

constexpr int step_timeout_ms = 250;

} // namespace

fan_app_notifier::fan_app_notifier(const QString& window_title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    socket_path_ = folder + QLatin1Char('/') + window_title + QStringLiteral(".socket");
}

bool fan_app_notifier::send(quint32 message, qint32 wparam, qint32 lparam) const
{
    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (!socket.waitForConnected(step_timeout_ms)) {
        qCDebug(lcFanApp) << "send() nobody listens on" << socket_path_;
        return false;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << message << wparam << lparam;
    socket.write(bytes);
    const bool written = socket.waitForBytesWritten(step_timeout_ms);
    socket.disconnectFromServer();
    qCDebug(lcFanApp) << "send()" << Qt::hex << message << wparam << lparam << (written ? "delivered" : "not delivered");
    return written;
}
