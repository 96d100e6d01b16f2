#pragma once

#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/spectrum_frame.h"

// Spectrum Cycling's frame thread for one layout: one step of the colour
// wheel per tick. The wheel colour lives here and survives stop and start.
class light_spectrum_compute : public effect_frame_thread
{
public:
    light_spectrum_compute(int layout_code, QObject* parent);

    void mode_spectrum_set_color_and_mode(bool link, int brightness);

protected:
    effect_frame compute_frame() override;

private:
    struct settings
    {
        bool link = false;
        int brightness = 2;
    };
    settings_snapshot<settings> settings_;
    spectrum_frame frame_;
};
