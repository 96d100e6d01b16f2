/*
 * Keeps a copy of the key colours and a clamped brightness, and builds and plays a single frame
 * from them on request, with no timer or thread.
 */
#include "lighting/effects/light_static_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_settings.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/static_frame.h"

light_static_cmd::light_static_cmd(QObject* parent)
    : light_effect_cmd(parent)
{
}

void light_static_cmd::mode_static_set(const key_color_table& colors, int brightness)
{
    colors_ = colors;
    brightness_ = clamped_level(brightness);
}

void light_static_cmd::mode_static()
{
    qCDebug(lcEffects) << "mode_static()" << brightness_;
    // The layout is read at each send, not at construction.
    play_frame(static_frame(keyboard_layout_code, colors_, brightness_));
}
