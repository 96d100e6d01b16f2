#include "companion/companion_peer_allowance.h"

#include "companion/companion_log.h"
#include "companion/companion_peer_filter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// A handful of addresses fit in a few hundred bytes; a larger file was not
// written by us and is not read.
constexpr qint64 max_file_bytes = 64 * 1024;

} // namespace

QString companion_peer_allowance::file_in(const QString& data_folder)
{
    return data_folder + QStringLiteral("/system/companion_peers.txt");
}

companion_peer_allowance::companion_peer_allowance(QString file)
    : file_(std::move(file))
{
}

bool companion_peer_allowance::is_allowed(const QHostAddress& peer) const
{
    return companion_peer_is_loopback(peer) || addresses().contains(companion_peer_address(peer));
}

bool companion_peer_allowance::allow(const QHostAddress& peer)
{
    if (companion_peer_is_loopback(peer))
        return true;
    QVector<QHostAddress> allowed = addresses();
    const QHostAddress address = companion_peer_address(peer);
    if (allowed.contains(address))
        return true;
    allowed.append(address);

    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCDebug(lcCompanion) << "allowed peers not written" << file_ << file.errorString();
        return false;
    }
    for (const QHostAddress& address : qAsConst(allowed))
        file.write(address.toString().toLatin1() + '\n');
    const bool written = file.commit();
    if (!written)
        qCDebug(lcCompanion) << "allowed peers not written" << file_ << file.errorString();
    return written;
}

bool companion_peer_allowance::forget_all()
{
    return !QFile::exists(file_) || QFile::remove(file_);
}

QVector<QHostAddress> companion_peer_allowance::addresses() const
{
    QVector<QHostAddress> result;
    // Only a regular file is read: a FIFO put there would hold the server up.
    const QFileInfo info(file_);
    QFile file(file_);
    if (!info.isFile() || info.size() > max_file_bytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    while (!file.atEnd()) {
        const QHostAddress address(QString::fromLatin1(file.readLine().trimmed()));
        if (!address.isNull())
            result.append(companion_peer_address(address));
    }
    return result;
}
