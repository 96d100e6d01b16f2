#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame.h"
#include "lighting/effects/hello_zq_stream.h"
#include "lighting/effects/marquee_comet.h"
#include "lighting/effects/rain_drops.h"
#include "lighting/effects/ripple_fronts.h"

#include <array>

// The demonstration: a scripted light show of nine stages, one after the
// other and then again from the first, one frame per 50 ms tick, always on
// the US key tables:
//   0 breathing of 22 keys in red (100 frames)
//   1 the whole keyboard through red, yellow, green and cyan (155 frames)
//   2 the gradient swept across the keyboard by columns (106 frames)
//   3 the gradient rotated through groups of keys (106 frames)
//   4 three yellow key flashes (40 frames)
//   5 gradient trails running out of the flashed keys (40 frames)
//   6 magenta ripples from the flashed keys (41 frames)
//   7 raindrops of random colours on random keys (51 frames)
//   8 a white comet along the serpentine path (117 frames)
// Each stage ends on a frame that is still drawn; the next frame runs the
// next stage. Stages 2 and 3 keep their counters, so from the second loop on
// they take 105 frames.
class hello_zq_frame
{
public:
    static constexpr int stage_count = 9;

    // The layout code is not used: the demonstration has its own US tables.
    explicit hello_zq_frame(int layout_code = 0);

    // A fresh show from stage 0, with the gradient of stages 2, 3 and 5.
    void start(const colour_gradient& gradient);

    // One frame of the current stage.
    effect_frame next();

    int stage() const { return stage_; }
    int frame_counter() const { return counter_; }

private:
    // The US ripple and arrow grids: 6 rows of 21 columns.
    static constexpr int columns = 21;
    using grid = std::array<std::array<int, columns>, grid_rows>;

    void breathing();
    void colour_cycle();
    void column_sweep();
    void group_rotation();
    void key_flashes();
    void light_trails();
    void ripples();
    void raindrops();
    void white_comet();

    // Every key in one colour, a batch per 15 keys and one after the last.
    void all_keys(rgb_color color);
    void black_out();
    // Stages 2 and 3: a gradient entry per key group, one batch per group.
    void paint_groups(const std::vector<std::vector<int>>& groups, int& position, int next_stage,
                      int (*entry_of)(int position, int group));
    void draw_trails();
    void move_trails();
    void key(int key, rgb_color color);
    // Counts the frame just drawn; after `frames` frames of the stage the
    // counter starts again and the next frame runs `next_stage`: true then.
    bool stage_done(int frames, int next_stage);

    colour_gradient gradient_;
    hello_zq_stream out_;
    int stage_ = 0;
    int counter_ = 0;
    int phase_ = 0;
    rgb_color cycle_{255, 0, 0};
    int sweep_ = 0;
    int rotation_ = 0;
    grid flash_levels_{};
    grid flashing_{};
    grid trail_shown_{};
    grid right_{};
    grid left_{};
    ripple_fronts fronts_;
    rain_drops drops_;
    marquee_comet comet_;
};
