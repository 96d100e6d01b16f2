/*
 * Starts the frame timer of key-driven effects and converts key codes to LED indexes, with -1 for
 * a key it cannot place.
 */
#include "lighting/effects/ripple_press_cmd.h"

#include "layouts/key_table.h"

ripple_press_cmd::ripple_press_cmd(QObject* parent)
    : light_threaded_effect_cmd(parent)
{
}

void ripple_press_cmd::key_taken(int interval_ms)
{
    start_running(interval_ms, false);
}

void ripple_press_cmd::key_taken(const std::optional<effect_frame>& light, int interval_ms)
{
    if (!light)
        return;
    key_taken(interval_ms);
    play_frame(*light);
}

int ripple_press_cmd::report_led(int byte, int bit)
{
    return bit >= 0 && bit < 8 ? byte * 8 + bit : -1;
}

int ripple_press_cmd::companion_key_led(int usage_code)
{
    const int ripple = key_table::key_fw_code_to_ripple(usage_code);
    if (ripple == ripple_none)
        return -1;
    // The ripple code packs row and column as row * 100 + column, so 305 is row 3, column 5.
    return key_table::led_from_ripple(layout_us, ripple / 100, ripple % 100);
}
