#pragma once

#include "lighting/effects/light_effect_cmd.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <map>

// Listens to a command object the way the lighting page does and keeps what
// it sends: the packets, the flush requests (as "F" in `order`, packets as
// "P"), and the picture colours.
class packet_recorder
{
public:
    explicit packet_recorder(light_effect_cmd* cmd)
    {
        QObject::connect(cmd, &light_effect_cmd::cmd_sand_cmd, [this](const QByteArray& p) {
            packets.push_back(p);
            order += QLatin1Char('P');
        });
        QObject::connect(cmd, &light_effect_cmd::cmd_sand_finish_cmd, [this] {
            ++finishes;
            order += QLatin1Char('F');
        });
        QObject::connect(cmd, &light_effect_cmd::cmd_change_signle_color,
                         [this](int key, int r, int g, int b) { keys[key] = {r, g, b}; });
        QObject::connect(cmd, &light_effect_cmd::cmd_change_all_color,
                         [this](int r, int g, int b, int a) {
                             all_colors.push_back({r, g, b});
                             last_alpha = a;
                         });
    }

    void clear()
    {
        packets.clear();
        order.clear();
        finishes = 0;
        keys.clear();
        all_colors.clear();
    }

    // Entry counts of the per-key packets in sending order.
    QVector<int> packet_sizes() const
    {
        QVector<int> sizes;
        for (const QByteArray& p : packets)
            sizes.push_back(quint8(p[2]));
        return sizes;
    }

    // The LED index and colour of entry k (1..15) of packet i.
    static rgb_color entry_color(const QByteArray& packet, int k)
    {
        return {quint8(packet[4 * k + 1]), quint8(packet[4 * k + 2]), quint8(packet[4 * k + 3])};
    }
    static int entry_led(const QByteArray& packet, int k) { return quint8(packet[4 * k]); }

    // Every per-key entry in order, as (LED, colour).
    std::vector<std::pair<int, rgb_color>> entries() const
    {
        std::vector<std::pair<int, rgb_color>> all;
        for (const QByteArray& p : packets)
            for (int k = 1; k <= quint8(p[2]); ++k)
                all.push_back({entry_led(p, k), entry_color(p, k)});
        return all;
    }

    QVector<QByteArray> packets;
    QString order;
    int finishes = 0;
    std::map<int, rgb_color> keys;
    QVector<rgb_color> all_colors;
    int last_alpha = 0;
};

// Checks the fixed bytes of a per-key packet: 0xC0 0x01 n 0, 64 bytes, zeros
// after the last entry.
inline bool well_formed_per_key_packet(const QByteArray& p)
{
    if (p.size() != 64 || quint8(p[0]) != 0xC0 || p[1] != 0x01 || p[3] != 0)
        return false;
    const int n = quint8(p[2]);
    if (n < 1 || n > 15)
        return false;
    for (int i = 4 * (n + 1); i < 64; ++i)
        if (p[i] != 0)
            return false;
    return true;
}
