#pragma once

#include "lighting/effects/effect_frame.h"

// Spectrum Cycling shows one colour on every key and walks it around the
// colour wheel, five units a frame: red, yellow, green, cyan, blue, magenta
// and back to red in 306 frames. The wheel colour survives stop and start.
class spectrum_frame
{
public:
    explicit spectrum_frame(int layout_code);

    // Steps the wheel and returns the frame: the picture in the shown colour,
    // every key's entry, the remainder packet and the flush that shows them;
    // the fans get the shown colour when `link` is set.
    effect_frame next(int brightness, bool link);

    rgb_color wheel() const { return wheel_; }

    // The wheel colour after `c`.
    static rgb_color step_wheel(rgb_color c);

private:
    int layout_code_;
    rgb_color wheel_{255, 0, 0};
};
