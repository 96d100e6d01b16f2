/*
 * Pairs a hash set for lookup with a queue in insertion order. With bound 2, inserting A, B, A, C
 * evicts A, since a repeat does not renew its age.
 */
#include "companion/recent_addresses.h"

recent_addresses::recent_addresses(int bound)
    : bound_(bound)
{
}

bool recent_addresses::insert(const QHostAddress& address)
{
    if (addresses_.contains(address))
        return false;
    if (int(order_.size()) >= bound_) {
        addresses_.remove(order_.front());
        order_.pop_front();
    }
    addresses_.insert(address);
    order_.push_back(address);
    return true;
}
