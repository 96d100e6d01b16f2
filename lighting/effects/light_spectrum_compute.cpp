/*
 * Computes one Spectrum frame per call from the stored link and brightness, while the frame object
 * carries the colour from one call to the next.
 */
#include "lighting/effects/light_spectrum_compute.h"

#include "lighting/effects/effects_log.h"

light_spectrum_compute::light_spectrum_compute(int layout_code, QObject* parent)
    : effect_frame_thread(parent)
    , frame_(layout_code)
{
}

void light_spectrum_compute::mode_spectrum_set_color_and_mode(bool link, int brightness)
{
    settings_.update([&](settings& s) {
        s.link = link;
        s.brightness = brightness;
    });
}

effect_frame light_spectrum_compute::compute_frame()
{
    qCDebug(lcEffects) << "light_spectrum_compute()";
    // One copy serves the whole frame.
    const settings s = settings_.get();
    return frame_.next(s.brightness, s.link);
}
