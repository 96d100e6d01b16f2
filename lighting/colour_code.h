#pragma once

#include "lighting/effects/rgb_color.h"

#include <QString>

#include <array>

// The colour editor's hexadecimal colour code: two lowercase digits each for
// red, green and blue, without "#" (255, 120, 0 is "ff7800").
QString colour_code_text(rgb_color c);

// Reads a typed colour code: six digits rrggbb, or three digits rgb where
// each digit stands for itself twice; either case. Anything else (too short,
// too long, not hexadecimal) is black, so a typo can never give a colour
// outside 0..255.
rgb_color parse_colour_code(const QString& text);

// The ten preset swatches of the colour editor, swatch 1 first.
const std::array<rgb_color, 10>& preset_colours();
