#pragma once

#include <QHostAddress>
#include <QSet>

#include <deque>

// A set of addresses that forgets the oldest beyond a bound, so what the
// server remembers about devices stays small however many addresses a
// network throws at it.
class recent_addresses
{
public:
    explicit recent_addresses(int bound);

    // False when the address is already in.
    bool insert(const QHostAddress& address);
    bool contains(const QHostAddress& address) const { return addresses_.contains(address); }

private:
    int bound_;
    QSet<QHostAddress> addresses_;
    std::deque<QHostAddress> order_;
};
