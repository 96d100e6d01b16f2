/*
 * Sets up a lighting test's surroundings and turns the page's output into data that can be
 * compared. The folder object sets the global path, profile and layout before
 * prepare_data_folder(), which takes no arguments. The log records packets, which are compared
 * with expected_packet or decoded by read_per_key().
 */
#include "lighting_fixture.h"

#include "app/globals.h"
#include "lighting/light_control_view.h"
#include "storage/first_run_data.h"

lighting_data_folder::lighting_data_folder(int layout)
{
    data_folder = dir_.path();
    current_profile_name = QStringLiteral("PROFILE 1");
    keyboard_layout_code = layout;
    ok_ = dir_.isValid() && prepare_data_folder();
}

lighting_data_folder::~lighting_data_folder()
{
    keyboard_layout_code = 0;
}

packet_log::packet_log(light_control_view* page)
{
    connect(page, &light_control_view::effect_control_cmd, this, [this](unsigned char* command) {
        // The constructor copies the 64 bytes, so an entry stays valid when the sender reuses its
        // buffer.
        packets.append(QByteArray(reinterpret_cast<const char*>(command), 64));
    });
}

namespace expected_packet {

QByteArray flush()
{
    QByteArray p(64, '\0');
    p[0] = char(0xC0);
    p[1] = char(0xF0);
    return p;
}

QByteArray full(int r, int g, int b)
{
    QByteArray p(64, '\0');
    p[0] = char(0xC0);
    p[4] = char(r);
    p[5] = char(g);
    p[6] = char(b);
    return p;
}

} // namespace expected_packet

per_key_entries read_per_key(const QList<QByteArray>& packets)
{
    per_key_entries e;
    for (const QByteArray& p : packets) {
        ++e.packets;
        const int n = quint8(p[2]);
        if (quint8(p[0]) != 0xC0 || quint8(p[1]) != 0x01 || n < 1 || n > 15 || p[3] != 0)
            e.all_per_key = false;
        // Entry k fills bytes 4k to 4k+3, so with n = 2 the zeros must start at byte 12.
        for (int i = 4 * (n + 1); i < p.size(); ++i) {
            if (p[i] != 0)
                e.all_per_key = false;
        }
        e.counts << n;
        for (int k = 1; k <= n && 4 * k + 3 < p.size(); ++k)
            e.entries << QList<int>{quint8(p[4 * k]), quint8(p[4 * k + 1]), quint8(p[4 * k + 2]),
                                    quint8(p[4 * k + 3])};
    }
    return e;
}
