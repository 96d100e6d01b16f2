#pragma once

#include "lighting/effects/rgb_color.h"
#include "lighting/effects/temperature_stages.h"

#include <optional>

// The colour of a CPU temperature in whole degrees Celsius on the default
// ramp blue (40 and below), cyan (46), green (52), yellow (58), red (64),
// magenta (70 and above), in steps of 42 or 43 per degree.
rgb_color temperature_ramp(int celsius);

// The colour System Temperature shows. Each reading moves the colour along
// the legs between the stages by 5 per 0.9 degree of change since the
// previous reading (so the move grows with the change, not with the distance
// to the ramp's colour), stopping at the ramp's colour where the move would
// overshoot it on the same leg. Since that move alone can leave the colour
// short of the temperature's (cooling from 66 to 45 degrees stops at
// orange), a reading equal to the previous one moves the colour on toward
// the ramp's colour of that temperature, at most one leg a reading.
//
// The moves are made on the default ramp; what is shown is the same place
// between the stage colours the user chose, so with the default stages the
// two are the same.
class cpu_temperature_colour
{
public:
    // The colour to send for a reading, or nothing when it sends nothing: a
    // steady reading whose colour is already shown.
    std::optional<rgb_color> take_reading(int celsius);

    // The next reading is shown at once in its own colour, even when it
    // equals the previous one (a fresh apply).
    void show_next_reading() { show_next_ = true; }

    // New stage colours show from the next reading on.
    void set_stages(const temperature_stages& stages) { stages_ = stages; }

    rgb_color shown() const;
    int previous() const { return previous_; }

private:
    void step(int current);
    std::optional<rgb_color> settle(int current);
    rgb_color send_shown();

    int previous_ = 0;
    // Where the colour stands, as a colour of the default ramp.
    rgb_color ramp_colour_{0, 0, 255};
    temperature_stages stages_ = default_temperature_stages();
    // What the last reading sent, blue before any.
    rgb_color sent_{0, 0, 255};
    bool show_next_ = false;
};
