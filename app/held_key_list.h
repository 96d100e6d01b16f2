#pragma once

#include "app/real_time_macro.h"

#include <QVector>

// The keys the companion app holds down on the keyboard (press and hold,
// then release), in the order they were pressed: never a key twice, never
// more than six. Each change returns the live packets that make the keyboard
// follow it.
class held_key_list
{
public:
    static constexpr int max_held = 6;

    // Presses and holds `key`. A key already held sends nothing. With six
    // keys held the oldest is released first, so no key stays down on the
    // keyboard that the list no longer knows of.
    real_time_packets press(quint8 key);

    // Releases `key`; a key that is not held still gets an empty load packet
    // and the run packet, as the keyboard has always been sent.
    real_time_packets release(quint8 key);

    // Releases every held key in one load packet; nothing when none is held.
    real_time_packets release_all();

    // Forgets the keys without a word to the keyboard (a new or vanished
    // keyboard holds none of them).
    void clear() { keys_.clear(); }

    const QVector<quint8>& keys() const { return keys_; }

private:
    static QVector<real_time_event> release_events(quint8 key);

    QVector<quint8> keys_;
};
