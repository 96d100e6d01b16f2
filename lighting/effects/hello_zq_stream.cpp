#include "lighting/effects/hello_zq_stream.h"

#include "layouts/master_key_table.h"

#include <utility>

void hello_zq_stream::entry(int led, rgb_color color)
{
    if (led < 0 || led >= led_count)
        return;
    if (n_ == entries_per_packet)
        send();
    frame_step step;
    step.kind = frame_step::entry;
    step.n = ++n_;
    step.led = led;
    step.color = color;
    frame_.steps.push_back(step);
}

void hello_zq_stream::send()
{
    frame_step step;
    step.kind = frame_step::send;
    frame_.steps.push_back(step);
    n_ = 0;
}

void hello_zq_stream::batch()
{
    send();
    finish();
}

void hello_zq_stream::finish()
{
    frame_step step;
    step.kind = frame_step::finish;
    frame_.steps.push_back(step);
}

effect_frame hello_zq_stream::take()
{
    return std::exchange(frame_, effect_frame{});
}

void hello_zq_stream::reset()
{
    frame_ = {};
    n_ = 0;
}
