#pragma once

#include <chrono>

// How long the program waits on the keyboard: the pauses it needs between
// some packets, how long a write waits for it, and how a keyboard that takes
// no output is left alone and tried again. One set serves the whole
// program; it reads the set in use whenever it waits, so a write under way
// keeps the time it started with.
//
// The program always runs on the defaults. set_for_tests() is for tests that
// only wait these times out (a stall to be refused, a batch to be sent
// again), so they may wait shorter; it is called before any keyboard work
// starts, and the set must keep the relations noted below.
struct keyboard_times
{
    using ms = std::chrono::milliseconds;

    // A write gives up after this; the write that finds the keyboard stalled
    // is the only one the window's thread waits for.
    ms write_timeout{ 1000 };
    // After that, writes are dropped this long before one is tried again.
    ms stalled_back_off{ 1000 };
    // A batch the keyboard did not take is sent again after this; longer
    // than the back-off, so the new attempt is written, not dropped.
    ms recovery{ 1100 };
    // While output is lost, what the keyboard should show is sent again
    // this often; longer than the back-off for the same reason.
    ms catch_up_interval{ 1100 };
    // The keyboard needs this on a freshly selected profile before it takes
    // the profile's reset (a Reset, a put-back).
    ms reset_pause{ 500 };
    // ...and this after a key function or game action before it takes the
    // next command.
    ms function_pause{ 1000 };
    // A read of the slot array the keyboard took and has not answered
    // within this is given up (its answer is lost) and asked again. The
    // keyboard answers within milliseconds.
    ms slot_array_answer{ 2000 };

    // What a set must keep: a batch sent again or an ask within the
    // back-off would be dropped unwritten.
    constexpr bool retries_after_back_off() const { return recovery > stalled_back_off; }
    constexpr bool asks_after_back_off() const { return catch_up_interval > stalled_back_off; }
    // A read given up at once would never be answered in time.
    constexpr bool waits_for_answers() const { return slot_array_answer > ms(0); }

    static const keyboard_times& in_use() { return current(); }
    // Ends the program on a set that breaks the relations above.
    static void set_for_tests(const keyboard_times& times);

private:
    static keyboard_times& current()
    {
        static keyboard_times times;
        return times;
    }
};

static_assert(keyboard_times{}.retries_after_back_off(),
              "a batch sent again within the back-off would be dropped unwritten");
static_assert(keyboard_times{}.asks_after_back_off(), "an ask within the back-off would be dropped unwritten");
static_assert(keyboard_times{}.waits_for_answers(), "a read given up at once would never be answered in time");
