#pragma once

#include "layouts/master_key_table.h"

#include <QRect>
#include <QSize>
#include <QPair>
#include <QString>
#include <QVector>

// Where each key's colour swatch lies in the keyboard picture, per layout, in
// the picture widget's own 800 x 290 coordinates. Plain data and look-ups, so
// the widgets, the picture generator and the tests all read the same numbers.
namespace keyboard_geometry {

constexpr int max_swatches = 122;        // room for the largest layout
constexpr int default_paint_size = 28;   // a swatch paints 28 x 28 unless told otherwise
constexpr QSize picture_size{659, 281};  // the picture label over the swatches

// The layout code clamped to a known layout.
int clamp_layout(int layout_code);

// Swatches of the layout: key numbers 0 .. swatch_count - 1.
int swatch_count(int layout);

// A rubber band checks key numbers below this limit (US 110, ISO 113, JP 115, KR 113).
int band_selection_limit(int layout);

// The swatch widget's rectangle of a key number; an empty rectangle when the
// layout has no such swatch.
QRect swatch_rect(int layout, int key_number);

// Size of the painted rectangle inside the swatch (at the swatch's origin).
QSize paint_size(int layout, int key_number);

// Swatch pairs (under, over) where the swatch created later must lie under the
// earlier one: the wide left Alt's swatch runs under the space bar's, and the
// space bar would otherwise show its colour on half of the Alt key cap.
QVector<QPair<int, int>> stack_under_pairs(int layout);

// The swatch's stacking rank: a swatch of higher rank covers a lower one.
int stacking_rank(int layout, int key_number);

// The extra part swatches coloured together with the given key.
QVector<int> extra_parts(int layout, int key_number);

// The key an extra part belongs to, or the key number itself for a key.
int owner_key(int layout, int key_number);

// The part of a swatch that no swatch above it covers and that it paints
// with its colour; empty for a key number the layout lacks.
QRect visible_rect(int layout, int key_number);

// Picture file of the layout, relative to the program folder; the ISO picture
// follows the picture language.
QString picture_file(int layout, int picture_language);

} // namespace keyboard_geometry
