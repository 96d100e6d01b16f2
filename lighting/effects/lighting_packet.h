#pragma once

#include <array>

// One 64-byte lighting command of class 0xC0, zero-filled except where a
// builder sets a byte. Sub-commands: 0x00 the whole keyboard in one colour
// (R, G, B at bytes 4, 5, 6), 0x01 up to 15 per-key entries (filled by the
// effect engines), 0xF0 flush: the keyboard shows what it has been sent.
using lighting_packet = std::array<unsigned char, 64>;

namespace lighting_packets {

// 0xC0 0x00 with the low byte of each component, so 256 becomes 0 and -1 0xFF,
// exactly as the firmware has always received them.
lighting_packet full_color(int r, int g, int b);

// 0xC0 0xF0.
lighting_packet flush();

} // namespace lighting_packets

// A colour component c shown at brightness step b (0..4): c * b * 25 / 100,
// truncated; step 4 keeps the colour, 255 at step 3 gives 191.
int scale_to_brightness(int component, int brightness);
