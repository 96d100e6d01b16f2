#pragma once

#include <QtGlobal>

#include <chrono>

// Has the system probe an idle TCP connection: after `idle` without traffic,
// every `interval`, and end it with an error after `count` probes go
// unanswered. A peer that left the network without closing (a phone that
// left the Wi-Fi) is then noticed instead of holding its connection for good,
// also when what was sent to it goes unacknowledged: the connection ends once
// data has waited for acknowledgement as long as the probes take.
// False when the socket refused an option; the connection works as before.
bool enable_tcp_keepalive(qintptr socket, std::chrono::seconds idle, std::chrono::seconds interval, int count);
