/*
 * Turns key events into keyboard packets for live playback. Recorded and typed macros are first
 * converted to wire-order events, which playback cuts into load packets; a single key press takes
 * the shorter load_and_run path. Either way the first load packet alone carries the first-load
 * code, and one run packet ends the sequence.
 */
#include "real_time_macro.h"

#include "storage/macro_reader.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRealTime, "z9.app.realtime", QtInfoMsg)

namespace real_time {

namespace {

constexpr unsigned char live_class = 0x44;
constexpr unsigned char first_load = 0x00;
constexpr unsigned char further_load = 0x01;
constexpr unsigned char run = 0x10;
constexpr int event_size = 4;
constexpr quint8 typed_key_delay = 0x05;

} // namespace

keyboard_command load_packet(bool first, const QVector<real_time_event>& events)
{
    keyboard_command packet = make_keyboard_command(live_class, first ? first_load : further_load);
    // Events past the fifteenth are dropped here, so longer lists must be split first; 15 events
    // give a byte count of 60.
    const int count = std::min(int(events.size()), max_events_per_packet);
    packet[2] = static_cast<unsigned char>(count * event_size);
    // Events start at byte 4, so the second one fills bytes 8 to 11.
    for (int i = 0; i < count; ++i)
        std::copy(events[i].begin(), events[i].end(), packet.begin() + 4 + i * event_size);
    return packet;
}

keyboard_command run_packet()
{
    keyboard_command packet = make_keyboard_command(live_class, run);
    packet[5] = press_type;
    return packet;
}

real_time_packets load_and_run(const QVector<real_time_event>& events)
{
    real_time_packets packets;
    packets.append(load_packet(true, events));
    packets.append(run_packet());
    return packets;
}

real_time_packets playback(const QVector<real_time_event>& events, int per_packet)
{
    real_time_packets packets;
    // With 15 per packet, 20 events give 2 packets of 15 and 5, while 15 events also give 2, the
    // second with a byte count of 0. per_packet must be 1 to 15: zero would divide by zero, and
    // more would lose events in load_packet.
    const int packet_count = events.size() / per_packet + 1;
    for (int i = 0; i < packet_count; ++i) {
        const QVector<real_time_event> part = events.mid(i * per_packet, per_packet);
        qCDebug(lcRealTime) << "add_count " << part.size();
        packets.append(load_packet(i == 0, part));
    }
    packets.append(run_packet());
    return packets;
}

real_time_packets key_by_ones(quint8 key)
{
    return load_and_run({{key, press_type, 0x10, 0x00},
                         {key, release_type, 0x10, 0x00},
                         {0x00, closing_type, 0x00, 0x30}});
}

real_time_packets key_macro(const key_macro_content& macro)
{
    QVector<real_time_event> events;
    events.reserve(macro.events.size());
    // The delay bytes swap places too, since the wire wants low before high.
    for (const std::array<quint8, 4>& stored : macro.events)
        events.append({stored[3], stored[0], stored[2], stored[1]});
    return playback(events, max_events_per_packet);
}

real_time_packets text_macro(const text_macro_content& macro)
{
    QVector<real_time_event> events;
    for (const typed_event& typed : typed_events(macro)) {
        if (typed.press)
            qCDebug(lcRealTime) << "QQQQQQQQQ " << typed.usage;
        events.append({typed.usage, typed.press ? press_type : release_type, typed_key_delay, 0x00});
    }
    // 2 * 7 = 14 events leave one of the packet's 15 places unused.
    return playback(events, 2 * text_keys_per_packet);
}

} // namespace real_time
