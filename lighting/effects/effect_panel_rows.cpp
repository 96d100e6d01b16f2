/*
 * Describes the fan link choice as row data from which effect_panel builds the buttons. YES is at
 * index 0 and NO at index 1, so the closing 1 lights NO at first. The order matters, since
 * effect_panel recognises the row by the fan_link code of its first option.
 */
#include "lighting/effects/effect_panel_rows.h"

#include <QtGlobal>

panel_option_row fan_link_row(const panel_caption& caption)
{
    return {
        nullptr,
        caption,
        {
            { "effect_vyro_link_btn_function", panel_code::fan_link, 1, { 207, 180 },
              { QT_TRANSLATE_NOOP("effect_panel", "YES"), { 229, 180, 42, 12 } } },
            { "effect_vyro_unlink_btn_function", panel_code::fan_unlink, 0, { 343, 180 },
              { QT_TRANSLATE_NOOP("effect_panel", "NO"), { 366, 180, 42, 12 } } },
        },
        1,
    };
}
