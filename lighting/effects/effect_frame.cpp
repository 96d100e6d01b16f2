/*
 * Turns per-key colours into ordered entry, send and finish steps, and collects picture colours in
 * a separate list. Both are appended to the caller's frame, held by reference, so it must outlive
 * the writer. Packet entries all pass through add(), which closes full packets; callers end with
 * send() for the remainder, then finish().
 */
#include "lighting/effects/effect_frame.h"

#include "lighting/effects/effect_layout.h"

frame_writer::frame_writer(effect_frame& frame, int layout_code)
    : frame_(frame)
    , layout_code_(layout_code)
{
    // A whole keyboard: about 115 entries, a send per 15 and the flush.
    frame_.steps.reserve(frame_.steps.size() + 136);
}

void frame_writer::key(int key, rgb_color keyboard, rgb_color preview)
{
    const int led = effect_led_of_key(layout_code_, key);
    if (led < 0)
        return;
    add(led, keyboard);
    this->preview(key, preview);
}

void frame_writer::entry(int key, rgb_color color)
{
    const int led = effect_led_of_key(layout_code_, key);
    if (led >= 0)
        add(led, color);
}

void frame_writer::add(int led, rgb_color color)
{
    frame_.add_entry(++n_, led, color);
    if (n_ == entries_per_packet)
        send();
}

void frame_writer::preview(int key, rgb_color color)
{
    frame_.previews.push_back({key, color});
}

void frame_writer::group(const key_group& keys, const colour_gradient& keyboard,
                         const colour_gradient& preview, int entry, int percent)
{
    const rgb_color on_keys = scaled_percent(keyboard.at(entry), percent);
    const rgb_color on_picture = scaled_percent(preview.at(entry), percent);
    for (int k : keys.keys)
        key(k, on_keys, on_picture);
    for (int k : keys.preview_only)
        this->preview(k, on_picture);
}

void frame_writer::send()
{
    // After exactly 30 entries add() has already sent twice and n_ is 0, so a closing send()
    // appends nothing.
    if (n_ == 0)
        return;
    frame_.add_send();
    n_ = 0;
}

void frame_writer::finish()
{
    // Does not send a part-filled packet, so send() must come first.
    frame_.add_finish();
}
