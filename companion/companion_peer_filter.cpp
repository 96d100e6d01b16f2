#include "companion/companion_peer_filter.h"

#include <QHostAddress>
#include <QPair>
#include <QVector>

namespace {

using subnet = QPair<QHostAddress, int>;

const QVector<subnet>& allowed_subnets()
{
    // Parsed on the first call and shared by later ones.
    static const QVector<subnet> subnets = [] {
        QVector<subnet> result;
        for (const char* range : {"127.0.0.0/8", "10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16",
                                  "169.254.0.0/16", "::1/128", "fe80::/10", "fc00::/7"})
            result.append(QHostAddress::parseSubnet(QLatin1String(range)));
        return result;
    }();
    return subnets;
}

} // namespace

QHostAddress companion_peer_address(const QHostAddress& peer)
{
    QHostAddress address = peer;
    address.setScopeId(QString());
    // The flag is needed because a failed conversion returns 0, which is also the value of
    // 0.0.0.0.
    bool is_ipv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&is_ipv4);
    if (is_ipv4)
        address = QHostAddress(ipv4);
    return address;
}

bool companion_peer_allowed(const QHostAddress& peer)
{
    const QHostAddress address = companion_peer_address(peer);
    for (const subnet& range : allowed_subnets()) {
        if (address.isInSubnet(range))
            return true;
    }
    return false;
}

bool companion_peer_is_loopback(const QHostAddress& peer)
{
    return companion_peer_address(peer).isLoopback();
}
