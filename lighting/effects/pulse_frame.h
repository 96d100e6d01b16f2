#pragma once

#include "lighting/effects/effect_frame.h"
#include "lighting/effects/key_color_table.h"

// Pulse breathes: each frame scales the keys' colours by a level that falls
// from 100 % to 0 in steps of 2 and rises back, top and bottom each shown
// twice, so one breath is 102 frames. Modes: 0 FULL (one colour), 1 RANDOM
// (a new random colour at every dark point), 2 CUSTOMIZED (each key its own
// stored colour). The level is kept across applies.
class pulse_frame
{
public:
    enum mode_t { full = 0, random = 1, customized = 2 };

    explicit pulse_frame(int layout_code);

    // Mode and fan link; in FULL the colour (already scaled by brightness)
    // becomes the breathing and the preview colour, any other mode picks a
    // random colour instead.
    void set(rgb_color color, bool link, int mode);
    void set_preview_color(rgb_color color) { preview_ = clamped_color(color); }
    void set_custom_colors(const key_color_table& table) { custom_ = table; }

    // The frame at the current level; steps the level.
    effect_frame next();

    int level() const { return level_; }
    rgb_color color() const { return color_; }
    rgb_color preview_color() const { return preview_; }

private:
    void full_frame(effect_frame& frame) const;
    void customized_frame(effect_frame& frame) const;
    void step_level();
    void pick_random_color();

    int layout_code_;
    int mode_ = full;
    rgb_color color_{255, 0, 0};
    rgb_color preview_{255, 0, 0};
    key_color_table custom_;
    bool link_ = false;
    int level_ = 100;
    bool rising_ = true;
};
