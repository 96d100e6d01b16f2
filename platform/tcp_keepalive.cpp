#include "platform/tcp_keepalive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

bool set_option(qintptr socket, int level, int name, int value)
{
    return ::setsockopt(int(socket), level, name, &value, sizeof value) == 0;
}

} // namespace

bool enable_tcp_keepalive(qintptr socket, std::chrono::seconds idle, std::chrono::seconds interval, int count)
{
    // Probes are only sent while nothing sent waits for acknowledgement;
    // until then retransmissions decide, which take a quarter of an hour to
    // give up. The same bound holds for both.
    const std::chrono::milliseconds bound = idle + interval * count;
    const bool probed = set_option(socket, IPPROTO_TCP, TCP_KEEPIDLE, int(idle.count()))
                        && set_option(socket, IPPROTO_TCP, TCP_KEEPINTVL, int(interval.count()))
                        && set_option(socket, IPPROTO_TCP, TCP_KEEPCNT, count)
                        && set_option(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
    const bool bounded = set_option(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, int(bound.count()));
    return probed && bounded;
}
