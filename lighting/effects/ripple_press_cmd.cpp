#include "lighting/effects/ripple_press_cmd.h"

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
