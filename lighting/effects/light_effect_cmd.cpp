/*
 * Fills one reusable packet buffer entry by entry and hands it out through signals; nothing here
 * writes to the keyboard itself. For per-key colours the order is add, send, clean, which
 * play_frame follows for each batch in a frame. Full-keyboard colours use a packet of their own
 * and leave the buffer untouched.
 */
#include "lighting/effects/light_effect_cmd.h"

#include "lighting/effects/effects_log.h"
#include "lighting/effects/lighting_packet.h"

namespace {

constexpr char lighting_class = char(0xC0);
constexpr char per_key_colors = 0x01;
constexpr int max_entries = 15;

char low_byte(int value)
{
    return static_cast<char>(value & 0xFF);
}

} // namespace

light_effect_cmd::light_effect_cmd(QObject* parent)
    : QObject(parent)
    , packet_(packet_size, '\0')
{
}

void light_effect_cmd::set_led_single_add(int n, int led, int r, int g, int b)
{
    qCDebug(lcEffects) << "set_led_single() totle_count : " << n << " key : " << led << r << g << b;
    // Entry 15 ends at byte 4 × 15 + 3 = 63, the last of the packet; entry 0 would overwrite the
    // header.
    if (n < 1 || n > max_entries)
        return;
    // The count is simply the latest n, so entries have to be added in ascending order: adding 3
    // and then 2 would announce two entries.
    packet_[2] = low_byte(n);
    packet_[4 * n] = low_byte(led);
    packet_[4 * n + 1] = low_byte(r);
    packet_[4 * n + 2] = low_byte(g);
    packet_[4 * n + 3] = low_byte(b);
}

void light_effect_cmd::set_led_single_sand()
{
    qCDebug(lcEffects) << "set_led_single_sand()";
    packet_[0] = lighting_class;
    packet_[1] = per_key_colors;
    emit cmd_sand_cmd(packet_);
}

void light_effect_cmd::set_led_single_clean()
{
    qCDebug(lcEffects) << "set_led_single_clean()";
    // Without this, a shorter batch would still carry the previous batch's colours behind its last
    // entry.
    packet_.fill('\0');
}

void light_effect_cmd::set_led_finish()
{
    emit cmd_sand_finish_cmd();
}

void light_effect_cmd::set_led_full(int r, int g, int b)
{
    qCDebug(lcEffects) << "set_led_full()";
    const lighting_packet packet = lighting_packets::full_color(r, g, b);
    // This constructor copies the bytes, so the array outlives the local packet.
    emit cmd_sand_cmd(QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size())));
}

void light_effect_cmd::play_frame(const effect_frame& frame)
{
    for (const frame_step& step : frame.steps) {
        switch (step.kind) {
        case frame_step::entry:
            set_led_single_add(step.n, step.led, step.color.r, step.color.g, step.color.b);
            break;
        case frame_step::send:
            set_led_single_sand();
            set_led_single_clean();
            break;
        case frame_step::finish:
            set_led_finish();
            break;
        }
    }
    // The whole picture is coloured first, so that single-key colours can then paint over it.
    if (frame.preview_all) {
        const rgb_color c = *frame.preview_all;
        emit cmd_change_all_color(c.r, c.g, c.b, 255);
    }
    for (const key_color& k : frame.previews)
        emit cmd_change_signle_color(k.key, k.color.r, k.color.g, k.color.b);
}
