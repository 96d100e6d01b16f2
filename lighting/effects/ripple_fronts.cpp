#include "lighting/effects/ripple_fronts.h"

#include <algorithm>
#include <vector>

namespace {

// The cells a seed writes for the next frame, by the seeded cell's row: each
// listed cell (row, d) gets its code at column c + d of the right front and
// c − d of the left front, in this order (a later write wins). The seeded
// cell itself is lit by its seed and is never part of its pattern.
struct seed_cell
{
    int row;
    int d;
    int code;
};

const std::array<std::vector<seed_cell>, grid_rows> seed_patterns = {{
    {{0, 1, 3}, {1, 1, 3}, {2, 1, 3}, {0, 2, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 4}},
    {{1, 1, 3}, {2, 1, 3}, {0, 0, 3}, {2, 0, 3}, {3, 0, 4}},
    {{2, 1, 3}, {3, 1, 3}, {1, 0, 3}, {3, 0, 3}, {4, 0, 4}},
    {{3, 1, 3}, {2, 1, 3}, {4, 1, 3}, {2, 0, 3}, {1, 0, 3}, {4, 0, 3}},
    {{4, 1, 3}, {3, 1, 3}, {5, 0, 3}, {3, 0, 3}, {2, 0, 4}},
    {{5, 1, 3}, {4, 1, 3}, {3, 1, 3}, {5, 2, 3}, {4, 0, 3}, {3, 0, 3}, {2, 0, 4}},
}};

constexpr int upper_half_rows = 3;

} // namespace

ripple_fronts::ripple_fronts(int columns, bool runs_move_whole)
    : columns_(std::clamp(columns, 0, max_grid_columns))
    , runs_move_whole_(runs_move_whole)
{
}

bool ripple_fronts::on_grid(int row, int column) const
{
    return row >= 0 && row < grid_rows && column >= 0 && column < columns_;
}

void ripple_fronts::set(layer l, int row, int column, int code)
{
    if (on_grid(row, column))
        layers_[l][row][column] = code;
}

bool ripple_fronts::seed(int row, int column)
{
    if (!on_grid(row, column))
        return false;
    layers_[seeds][row][column] = 1;
    return true;
}

bool ripple_fronts::lit(int row, int column) const
{
    return on_grid(row, column)
           && (layers_[seeds][row][column] || layers_[next_right][row][column]
               || layers_[next_left][row][column]);
}

bool ripple_fronts::was_shown(int row, int column) const
{
    return on_grid(row, column) && (layers_[shown_right][row][column] || layers_[shown_left][row][column]);
}

bool ripple_fronts::busy() const
{
    for (const grid& g : layers_)
        for (const auto& row : g)
            for (int code : row)
                if (code != 0)
                    return true;
    return false;
}

void ripple_fronts::advance()
{
    layers_[shown_right] = layers_[next_right];
    layers_[shown_left] = layers_[next_left];
    layers_[next_right] = {};
    layers_[next_left] = {};
    for (int row = 0; row < grid_rows; ++row)
        for (int column = 0; column < columns_; ++column) {
            spread(next_right, row, column, layers_[shown_right][row][column], +1);
            spread(next_left, row, column, layers_[shown_left][row][column], -1);
        }
    start_seeded();
}

// The outward row is the one above in the upper half and below in the lower
// half. Writes off the grid are skipped: a front at the first or last column
// leaves the grid.
void ripple_fronts::spread(layer next, int row, int column, int code, int side)
{
    const bool upper = row < upper_half_rows;
    const int outward = upper ? -1 : +1;
    const int c = column;
    switch (code) {
    case 1:
        // The front leaves the grid at its first or last column.
        if (on_grid(row, c + side)) {
            set(next, row, c + side, 1);
            if (!runs_move_whole_)
                set(next, row, c, 0);
        }
        break;
    case 3:
        set(next, row, c, 1);
        set(next, row + 1, c, 1);
        set(next, row - 1, c, 1);
        set(next, row, c + side, 1);
        break;
    case 4:
        set(next, row, c, 1);
        set(next, row + outward, c, 8);
        set(next, row, c + side, 1);
        break;
    case 5:
        set(next, row, c, 1);
        break;
    case 6:
        set(next, row, c, 5);
        set(next, row - outward, c, 1);
        break;
    case 7:
        set(next, row, c, 6);
        set(next, row - outward, c, 1);
        set(next, row - 2 * outward, c, 1);
        break;
    case 8:
        set(next, row, c, 1);
        set(next, row + outward, c, 7);
        set(next, row, c + side, 1);
        break;
    default:
        break;
    }
}

void ripple_fronts::start_seeded()
{
    for (int row = 0; row < grid_rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (layers_[seeds][row][column] != 1)
                continue;
            for (const seed_cell& cell : seed_patterns[row]) {
                set(next_right, cell.row, column + cell.d, cell.code);
                set(next_left, cell.row, column - cell.d, cell.code);
            }
            layers_[seeds][row][column] = 0;
        }
    }
}
