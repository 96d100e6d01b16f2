/*
 * Builds one complete keyboard frame from the stored key colours, each scaled by brightness, so
 * that brightness 3 gives 75 percent.
 */
#include "lighting/effects/static_frame.h"

#include "lighting/effects/effect_layout.h"

effect_frame static_frame(int layout_code, const key_color_table& colors, int brightness)
{
    effect_frame frame;
    frame_writer out(frame, layout_code);
    const int percent = brightness * 25;
    for (int key : effect_lit_keys(layout_code))
        out.entry(key, scaled_percent(colors.at(key), percent));
    out.send();
    out.finish();
    return frame;
}
