#include "lighting/effects/hello_zq_frame.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_random.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/hello_zq_tables.h"
#include "lighting/effects/marquee_frame.h"
#include "lighting/effects/marquee_path.h"

#include <algorithm>

namespace {

using namespace hello_zq_tables;

// Key numbers 0..109: the black-out and stage 1 (extra parts have no LED and
// are left out).
constexpr int keyboard_keys = 110;
constexpr int breathing_top = 19;
constexpr int breathing_phases = 5;
constexpr int last_group = 20;
constexpr int group_cycles = 5;
constexpr int flash_top = 39;
constexpr int flash_frames = 40;
constexpr int trail_frames = 40;
constexpr int ripple_frames = 41;
constexpr int drop_frames = 51;
constexpr int frames_between_keys = 10;

const rgb_color black{};
const rgb_color magenta{255, 0, 255};
const rgb_color white{255, 255, 255};

// Stages 5 and 6 send a batch after these columns of every row, also an
// empty one.
bool batch_column(int column)
{
    return column == 0 || column == 10 || column == 20;
}

int sweep_entry(int sweep, int column)
{
    const int entry = sweep - column;
    return entry < 0 ? entry + 20 : entry;
}

int rotation_entry(int rotation, int group)
{
    const int entry = rotation + group;
    return entry > 20 ? entry - 21 : entry;
}

// The flashed key whose turn comes at frame `counter` of a stage that takes
// the three keys from frame `first` on, ten frames apart.
const cell* flashed_key_due(int counter, int first)
{
    const int since = counter - first;
    if (since < 0 || since % frames_between_keys != 0
        || since / frames_between_keys >= int(flash_cells().size()))
        return nullptr;
    return &flash_cells()[since / frames_between_keys];
}

} // namespace

// The demonstration's ripples move whole runs of code-1 cells, as ISO's and
// JP's Ripple do.
hello_zq_frame::hello_zq_frame(int)
    : fronts_(columns, true)
    , drops_(keyboard_keys)
    , comet_(marquee_step_count(layout_us))
{
}

void hello_zq_frame::start(const colour_gradient& gradient)
{
    *this = hello_zq_frame();
    gradient_ = gradient;
}

effect_frame hello_zq_frame::next()
{
    qCDebug(lcEffects) << "light_hello_zq_compute_run() stage" << stage_ << counter_;
    switch (stage_) {
    case 0: breathing(); break;
    case 1: colour_cycle(); break;
    case 2: column_sweep(); break;
    case 3: group_rotation(); break;
    case 4: key_flashes(); break;
    case 5: light_trails(); break;
    case 6: ripples(); break;
    case 7: raindrops(); break;
    default: white_comet(); break;
    }
    return out_.take();
}

bool hello_zq_frame::stage_done(int frames, int next_stage)
{
    if (++counter_ < frames)
        return false;
    counter_ = 0;
    stage_ = next_stage;
    return true;
}

void hello_zq_frame::key(int key, rgb_color color)
{
    out_.entry(key_table::key_count_to_table(key), color);
}

void hello_zq_frame::all_keys(rgb_color color)
{
    for (int k = 0; k < keyboard_keys; ++k) {
        key(k, color);
        if (out_.pending() == hello_zq_stream::entries_per_packet)
            out_.batch();
    }
    out_.batch();
}

void hello_zq_frame::black_out()
{
    all_keys(black);
}

// The level is the frame counter: full red down to red 8 and back, twenty
// frames per phase, ending on the fifth phase at the dim end.
void hello_zq_frame::breathing()
{
    const rgb_color red{255 - 13 * counter_, 0, 0};
    const std::vector<int>& keys = breathing_keys();
    for (int i = 0; i < int(keys.size()); ++i) {
        key(keys[i], red);
        if (i % 7 == 0)
            out_.batch();
    }
    if (phase_ % 2 == 0) {
        if (counter_ == breathing_top)
            ++phase_;
        else
            ++counter_;
    } else if (counter_ == 0) {
        ++phase_;
    } else {
        --counter_;
    }
    if (phase_ == breathing_phases) {
        phase_ = 0;
        stage_ = 1;
    }
}

// Red, yellow, green, cyan in steps of 5; the stage ends at (0, 250, 255),
// before any blue or magenta.
void hello_zq_frame::colour_cycle()
{
    all_keys(cycle_);
    rgb_color& c = cycle_;
    if (c.r == 255) {
        if (c.b > 0)
            c.b -= 5;
        else if (c.g == 255)
            c.r = 250;
        else
            c.g += 5;
    } else if (c.g == 255) {
        if (c.r > 0)
            c.r -= 5;
        else if (c.b == 255)
            c.g = 250;
        else
            c.b += 5;
    } else if (c.b == 255) {
        if (c.g != 0) {
            stage_ = 2;
            c = {255, 0, 0};
            counter_ = 0;
        } else {
            c.r += 5;
        }
    }
}

void hello_zq_frame::column_sweep()
{
    paint_groups(sweep_columns(), sweep_, 3, sweep_entry);
}

void hello_zq_frame::group_rotation()
{
    paint_groups(rotation_groups(), rotation_, 4, rotation_entry);
}

// The position runs 0..20, one step a frame; each time it wraps the frame
// counter counts a cycle, and the fifth wrap ends the stage (that frame is
// still drawn).
void hello_zq_frame::paint_groups(const std::vector<std::vector<int>>& groups, int& position,
                                  int next_stage, int (*entry_of)(int position, int group))
{
    for (int g = 0; g < int(groups.size()); ++g) {
        if (position > last_group) {
            position = 0;
            if (++counter_ == group_cycles) {
                counter_ = 0;
                stage_ = next_stage;
            }
        }
        const rgb_color color = gradient_.at(entry_of(position, g));
        for (int k : groups[g])
            key(k, color);
        out_.batch();
    }
    ++position;
}

// A flashed key starts full yellow and fades to black over 40 frames.
void hello_zq_frame::key_flashes()
{
    if (counter_ == 0)
        black_out();
    if (const cell* c = flashed_key_due(counter_, 0)) {
        flash_levels_[c->row][c->column] = flash_top;
        flashing_[c->row][c->column] = 1;
    }
    for (int row = 0; row < grid_rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!flashing_[row][column])
                continue;
            int& level = flash_levels_[row][column];
            const int v = level * 255 / flash_top;
            out_.entry(key_table::key_ripple_to_table(row, column), {v, v, 0});
            if (level > 0)
                --level;
            else
                flashing_[row][column] = 0;
            if (out_.pending() == hello_zq_stream::entries_per_packet)
                out_.batch();
        }
    if (out_.pending() > 0)
        out_.batch();
    if (stage_done(flash_frames, 5)) {
        flash_levels_ = {};
        flashing_ = {};
    }
}

// Each flashed key sends a trail right and one left ten frames apart: a head
// of 10 with 9 down to 1 behind it, one column a frame.
void hello_zq_frame::light_trails()
{
    if (counter_ == 0)
        black_out();
    if (const cell* c = flashed_key_due(counter_, frames_between_keys)) {
        right_[c->row][c->column + 1] = 10;
        right_[c->row][c->column] = 9;
        left_[c->row][c->column - 1] = 10;
        left_[c->row][c->column] = 9;
    }
    draw_trails();
    move_trails();
    if (stage_done(trail_frames, 6)) {
        trail_shown_ = {};
        right_ = {};
        left_ = {};
    }
}

// Entries after the last batch of the last row go out with the next frame's
// first batch.
void hello_zq_frame::draw_trails()
{
    for (int row = 0; row < grid_rows; ++row)
        for (int column = 0; column < trail_row_lengths()[row]; ++column) {
            const int v = trail_shown_[row][column];
            if (v >= 1 && v <= 10) {
                const trail_shade shade = trail_shade_of(v);
                out_.entry(key_table::key_arrow_to_table(row, column),
                           scaled_percent(gradient_.at(shade.entry), shade.percent));
            }
            if (batch_column(column))
                out_.batch();
        }
}

// A trail piles into the end of its row and drains there, except a right
// trail in the top row, which runs off past its last drawn column.
void hello_zq_frame::move_trails()
{
    grid right{};
    grid left{};
    const int last_column = columns - 1;
    for (int row = 0; row < grid_rows; ++row) {
        const int length = trail_row_lengths()[row];
        const int end = row == 0 ? last_column : length - 1;
        for (int c = 0; c <= last_column; ++c) {
            const int v = right_[row][c];
            if (v == 0 || c > end || (row == 0 && c == end))
                continue;
            if (c == end) {
                right[row][c] = v - 1;
                continue;
            }
            right[row][c + 1] = v;
            if (c != 0)
                right[row][c] = v - 1;
        }
        for (int c = length - 1; c >= 0; --c) {
            const int v = left_[row][c];
            if (v == 0)
                continue;
            if (c > 0)
                left[row][c - 1] = v;
            left[row][c] = v - 1;
        }
    }
    for (int row = 0; row < grid_rows; ++row)
        for (int c = 0; c <= last_column; ++c)
            trail_shown_[row][c] = std::max(right[row][c], left[row][c]);
    right_ = right;
    left_ = left;
}

void hello_zq_frame::ripples()
{
    if (counter_ == 0)
        black_out();
    if (const cell* c = flashed_key_due(counter_, frames_between_keys))
        fronts_.seed(c->row, c->column);
    for (int row = 0; row < grid_rows; ++row)
        for (int column = 0; column < columns; ++column) {
            out_.entry(key_table::key_ripple_to_table(row, column),
                       fronts_.lit(row, column) ? magenta : black);
            if (batch_column(column))
                out_.batch();
        }
    fronts_.advance();
    if (stage_done(ripple_frames, 7))
        fronts_.clear();
}

// Randrop's drops on key numbers, every drop in a random colour at full
// brightness; the packets of a frame share one flush at its end.
void hello_zq_frame::raindrops()
{
    if (counter_ == 0)
        black_out();
    int k = random_below(keyboard_keys);
    if (k == 104 || k == 105)   // the parts above Esc fall on Esc
        k = 0;
    drops_.drop(k, random_effect_color());
    for (const rain_drops::light& light : drops_.fall(100)) {
        key(light.position, light.color);
        if (out_.pending() == hello_zq_stream::entries_per_packet)
            out_.send();
    }
    if (out_.pending() > 0)
        out_.send();
    out_.finish();
    if (stage_done(drop_frames, 8))
        drops_.clear();
}

// Snake Marquee's up pass in white; when the comet has drained at the last
// step the show starts again.
void hello_zq_frame::white_comet()
{
    if (counter_ == 0) {
        black_out();
        counter_ = 1;
    }
    const marquee_comet::frame comet = comet_.step(marquee_comet::up);
    for (const marquee_comet::light& light : comet.lights)
        out_.entry(key_table::key_marquee_to_table(light.step),
                   marquee_frame::level_color(white, light.level));
    if (out_.pending() > 0)
        out_.batch();
    if (comet.pass_ended) {
        comet_.restart();
        counter_ = 0;
        stage_ = 0;
    }
}
