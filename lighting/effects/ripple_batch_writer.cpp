/*
 * Collects LED entries into packets and mirrors each on the picture. A packet goes out when it
 * reaches the batch size or when the caller calls send, so a caller must end with send or a partly
 * filled packet stays unsent.
 */
#include "lighting/effects/ripple_batch_writer.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effects_log.h"

ripple_batch_writer::ripple_batch_writer(effect_frame& frame, int layout_code, int batch_size,
                                         bool finish_every_batch)
    : frame_(frame)
    , layout_code_(layout_code)
    , batch_size_(batch_size)
    , finish_every_batch_(finish_every_batch)
{
}

void ripple_batch_writer::add(int led, rgb_color color)
{
    if (led < 0 || led >= led_count) {
        qCDebug(lcEffects) << "no LED for a grid cell:" << led;
        return;
    }
    frame_.add_entry(++n_, led, color);
    mirror(led, color);
    if (n_ == batch_size_)
        send();
}

void ripple_batch_writer::mirror(int led, rgb_color color)
{
    const int key = key_table::key_from_led(layout_code_, led);
    if (key == key_none)
        return;
    for (int part : effect_extra_parts(layout_code_, key))
        frame_.previews.push_back({part, color});
    frame_.previews.push_back({key, color});
}

void ripple_batch_writer::send()
{
    // After an exactly full batch a closing send does nothing, adding neither an empty packet nor
    // a second flush.
    if (n_ == 0)
        return;
    frame_.add_send();
    n_ = 0;
    if (finish_every_batch_)
        finish();
}

void ripple_batch_writer::finish()
{
    frame_.add_finish();
}

effect_frame ripple_batch_writer::single_key(int layout_code, int led, rgb_color color)
{
    effect_frame frame;
    // With a batch size of 1, add itself sends the packet and asks for the flush; an LED out of
    // range leaves the frame empty.
    ripple_batch_writer writer(frame, layout_code, 1, true);
    writer.add(led, color);
    return frame;
}
