#pragma once

class QHostAddress;

// The address a peer is judged and remembered by: an IPv4 address seen through
// a dual-stack socket (::ffff:a.b.c.d) is the IPv4 address it carries, and the
// interface an IPv6 address was reached on does not count.
QHostAddress companion_peer_address(const QHostAddress& peer);

// The companion server lets a peer make the keyboard type, so only peers of
// the local machine or the local network may talk to it: loopback, the
// private IPv4 ranges, link-local addresses and IPv6 unique-local addresses.
bool companion_peer_allowed(const QHostAddress& peer);

// Peers on this machine itself need nobody's allowance.
bool companion_peer_is_loopback(const QHostAddress& peer);
