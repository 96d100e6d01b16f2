#include "lighting/effects/light_hello_zq_cmd.h"

#include "lighting/effects/effects_log.h"
#include "lighting/effects/light_hello_zq_compute.h"

// The demonstration runs on the US tables whatever the keyboard's layout.
light_hello_zq_cmd::light_hello_zq_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
    , thread_(new light_hello_zq_compute(layout_us, this))
{
    attach_frame_thread(thread_);
}

// Entries that a stopped show left unsent in the packet buffer would
// otherwise ride along with the new show's first batch.
void light_hello_zq_cmd::set_hello_zq(const colour_stop_arrays& stops)
{
    qCDebug(lcEffects) << "set_hello_zq()";
    set_led_single_clean();
    thread_->set_color_array(wave_gradient(stops));
}

void light_hello_zq_cmd::mode_hello_zq()
{
    qCDebug(lcEffects) << "mode_hello_zq()";
    start_running(frame_interval, true);
}

void light_hello_zq_cmd::mode_hello_zq_stop()
{
    qCDebug(lcEffects) << "mode_hello_zq_stop()";
    stop_running();
}
