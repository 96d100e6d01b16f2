#include "link/keyboard_times.h"

#include <QtGlobal>

// Checked in every build: a test on times that break the relations would
// wait for what the program never does and fail for no fault of it.
void keyboard_times::set_for_tests(const keyboard_times& times)
{
    if (!times.retries_after_back_off())
        qFatal("keyboard_times: the recovery (%lld ms) must be longer than the back-off (%lld ms)",
               static_cast<long long>(times.recovery.count()), static_cast<long long>(times.stalled_back_off.count()));
    if (!times.asks_after_back_off())
        qFatal("keyboard_times: the catch-up interval (%lld ms) must be longer than the back-off (%lld ms)",
               static_cast<long long>(times.catch_up_interval.count()),
               static_cast<long long>(times.stalled_back_off.count()));
    if (!times.waits_for_answers())
        qFatal("keyboard_times: the wait for the slot array's answer (%lld ms) must be longer than none",
               static_cast<long long>(times.slot_array_answer.count()));
    current() = times;
}
