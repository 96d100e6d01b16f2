/*
 * Keeps the ordered list of held keys and turns each change into keyboard events, which
 * real_time::load_and_run makes into packets. The list changes in the same call that builds the
 * packets, so the caller must send what it gets back.
 */
#include "held_key_list.h"

namespace {

constexpr quint8 press_delay = 0x05;
constexpr quint8 hold_closing_delay = 0x04;
constexpr quint8 release_delay = 0x03;

} // namespace

QVector<real_time_event> held_key_list::release_events(quint8 key)
{
    return {{key, real_time::release_type, release_delay, 0x00},
            {key, real_time::closing_type, release_delay, 0x00}};
}

real_time_packets held_key_list::press(quint8 key)
{
    if (keys_.contains(key))
        return {};
    real_time_packets packets;
    // Released before the append: a seventh key first drops the oldest, so the list stays at six
    // and the release packets precede the press.
    if (keys_.size() >= max_held)
        packets += release(keys_.first());
    keys_.append(key);
    packets += real_time::load_and_run({{key, real_time::press_type, press_delay, 0x00},
                                        {0x00, real_time::closing_type, hold_closing_delay, 0x00}});
    return packets;
}

real_time_packets held_key_list::release(quint8 key)
{
    QVector<real_time_event> events;
    if (keys_.removeOne(key))
        events = release_events(key);
    return real_time::load_and_run(events);
}

real_time_packets held_key_list::release_all()
{
    if (keys_.isEmpty())
        return {};
    QVector<real_time_event> events;
    for (quint8 key : qAsConst(keys_))
        events += release_events(key);
    keys_.clear();
    return real_time::load_and_run(events);
}
