#pragma once

#include "layouts/master_key_table.h"

#include <array>

// The ripple fronts on a ripple grid of 6 rows: a seeded cell sends one front
// right and one left, spreading up and down on the way, until they leave the
// grid. Each front cell carries a code 1..8, the state of a small machine: a
// vertical arm grows 4, 8, 7 outward, folds back through 6 and 5 into code 1,
// and code 1 moves one column per frame. Plain data, no locking: the owner
// keeps it on one thread at a time.
class ripple_fronts
{
public:
    // `columns` is the grid's width (at most max_grid_columns). With
    // `runs_move_whole` unset, code 1 also clears its own cell, so of a
    // horizontal run of right-moving cells only the rightmost goes on.
    ripple_fronts(int columns, bool runs_move_whole);

    int columns() const { return columns_; }
    bool on_grid(int row, int column) const;

    // Seeds a ripple at a cell; false, and nothing changes, off the grid.
    // Two seeds of one cell before the next advance give one ripple.
    bool seed(int row, int column);
    // The cell is lit this frame: seeded, or holding a front to show.
    bool lit(int row, int column) const;
    // The cell held a front in the frame before this one.
    bool was_shown(int row, int column) const;
    // True while a seed or a front is on the grid.
    bool busy() const;

    // Moves the fronts one step and starts the seeded ripples.
    void advance();
    void clear() { layers_ = {}; }

private:
    enum layer { seeds, shown_right, shown_left, next_right, next_left, layer_count };
    using grid = std::array<std::array<int, max_grid_columns>, grid_rows>;

    void set(layer l, int row, int column, int code);
    void spread(layer next, int row, int column, int code, int side);
    void start_seeded();

    int columns_;
    bool runs_move_whole_;
    std::array<grid, layer_count> layers_{};
};
