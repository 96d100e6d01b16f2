#pragma once

class QHostAddress;

// The companion server lets a peer make the keyboard type, so only peers of
// the local machine or the local network may talk to it: loopback, the
// private IPv4 ranges, link-local addresses and IPv6 unique-local addresses.
// An IPv4 address seen through a dual-stack socket (::ffff:a.b.c.d) is judged
// as the IPv4 address it carries.
bool companion_peer_allowed(const QHostAddress& peer);
