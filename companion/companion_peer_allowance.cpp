#include "companion/companion_peer_allowance.h"

#include "companion/companion_log.h"
#include "companion/companion_peer_filter.h"

#include "platform/bounded_file.h"
#include "platform/utf8_mark.h"
#include "platform/whole_file_write.h"

#include <QFile>
#include <QFileInfo>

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

    QByteArray content;
    for (const QHostAddress& known : qAsConst(allowed))
        content += known.toString().toLatin1() + '\n';
    const bool written = write_whole_file(file_, content);
    if (!written)
        qCDebug(lcCompanion) << "allowed peers not written" << file_;
    return written;
}

bool companion_peer_allowance::forget_all()
{
    // A link there goes too (not what it names).
    const QFileInfo info(file_);
    return (!info.exists() && !info.isSymLink()) || QFile::remove(file_);
}

QVector<QHostAddress> companion_peer_allowance::addresses() const
{
    QVector<QHostAddress> result;
    // Only a regular file of our own is read: a FIFO put there would hold the
    // server up, and a link could make any file's addresses count as allowed.
    const std::optional<QByteArray> content = read_regular_file(file_, max_file_bytes, file_links::refused);
    if (!content)
        return result;
    for (const QByteArray& line : content->mid(utf8_mark_length(*content)).split('\n')) {
        const QHostAddress address(QString::fromLatin1(line.trimmed()));
        if (!address.isNull())
            result.append(companion_peer_address(address));
    }
    return result;
}
