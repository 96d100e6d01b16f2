#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTemporaryDir>

class light_control_view;

// A data folder of its own for each test, seeded as on a first start, with
// "PROFILE 1" current and the layout given.
class lighting_data_folder
{
public:
    explicit lighting_data_folder(int layout = 0);
    ~lighting_data_folder();

    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Every packet a lighting page sends to the keyboard, 64 bytes each.
class packet_log : public QObject
{
    Q_OBJECT
public:
    explicit packet_log(light_control_view* page);

    QList<QByteArray> packets;
    void clear() { packets.clear(); }
};

namespace expected_packet {
QByteArray flush();
QByteArray full(int r, int g, int b);
} // namespace expected_packet

// The number of entries and LED/colour pairs of a run of per-key packets.
struct per_key_entries {
    int packets = 0;
    QList<int> counts;         // n of each packet
    QList<QList<int>> entries; // {led, r, g, b}
    bool all_per_key = true;   // every packet is 0xC0 0x01 with zeros beyond entry n
};
per_key_entries read_per_key(const QList<QByteArray>& packets);
