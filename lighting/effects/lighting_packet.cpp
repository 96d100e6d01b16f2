/*
 * Builds fixed 64-byte lighting commands from zeroed arrays and scales single colour components by
 * brightness.
 */
#include "lighting/effects/lighting_packet.h"

namespace lighting_packets {

lighting_packet full_color(int r, int g, int b)
{
    lighting_packet packet{};
    packet[0] = 0xC0;
    packet[1] = 0x00;
    packet[4] = static_cast<unsigned char>(r & 0xFF);
    packet[5] = static_cast<unsigned char>(g & 0xFF);
    packet[6] = static_cast<unsigned char>(b & 0xFF);
    return packet;
}

lighting_packet flush()
{
    lighting_packet packet{};
    packet[0] = 0xC0;
    packet[1] = 0xF0;
    return packet;
}

} // namespace lighting_packets

int scale_to_brightness(int component, int brightness)
{
    // Multiplying first leaves one truncation at the end: 10 at step 1 is 250 / 100 = 2.
    return component * brightness * 25 / 100;
}
