#pragma once

#include <vector>

// What the effects need of the keyboard layouts, by layout code
// (0 US, 1 ISO, 2 JP, 3 KR).

// True for the four layout codes the program knows.
bool effect_layout_known(int layout_code);

// The LED index of a key number, or -1 when the key has no LED of its own
// (an extra part of a multi-part key, or no key of the layout): such a key
// must never light another key's LED.
int effect_led_of_key(int layout_code, int key);

// The extra parts of a multi-part key (key numbers of the further swatches
// that light with it on the picture); none for a key off the layout.
const std::vector<int>& effect_extra_parts(int layout_code, int key);

// The key numbers of the layout that have an LED of their own, ascending:
// the keys that the whole-keyboard effects (Static, Pulse, Spectrum Cycling)
// send one by one. Empty for an unknown layout.
const std::vector<int>& effect_lit_keys(int layout_code);
