#pragma once

#include "lighting/effects/rgb_color.h"

#include <cstdint>

// The one random generator of the lighting effects: seeded once when first
// used and never re-seeded, shared by every effect that picks random colours
// or positions. Tests install their own source to make draws repeatable.
class random_source
{
public:
    virtual ~random_source() = default;
    // A number drawn evenly from 0 .. 2^32 - 1. Called from the GUI thread and
    // from frame threads alike, so an implementation must be thread-safe.
    virtual std::uint32_t next() = 0;
};

// The source every effect draws from.
random_source& effect_random();

// Makes `source` the effects' source (the caller keeps it alive); nullptr
// brings back the program's own generator.
void set_effect_random(random_source* source);

// A number in 0 .. bound - 1 (0 when bound is not positive).
int random_below(int bound);

// The effects' random colour: red, green or blue at full strength with equal
// chance, the two other channels each 0..254.
rgb_color random_effect_color();
