/*
 * Numbers LED entries within a packet and records packets and flushes in the frame that take()
 * hands over.
 */
#include "lighting/effects/hello_zq_stream.h"

#include "layouts/master_key_table.h"

#include <utility>

void hello_zq_stream::entry(int led, rgb_color color)
{
    if (led < 0 || led >= led_count)
        return;
    if (n_ == entries_per_packet)
        send();
    frame_.add_entry(++n_, led, color);
}

void hello_zq_stream::send()
{
    frame_.add_send();
    n_ = 0;
}

void hello_zq_stream::batch()
{
    send();
    finish();
}

void hello_zq_stream::finish()
{
    frame_.add_finish();
}

effect_frame hello_zq_stream::take()
{
    // n_ is left alone, so entry numbering continues in the next frame.
    return std::exchange(frame_, effect_frame{});
}

void hello_zq_stream::reset()
{
    frame_ = {};
    n_ = 0;
}
