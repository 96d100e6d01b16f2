/*
 * Answers where the swatches of a layout lie, how much of each is painted and seen, and which of
 * them are coloured together. The numbers come from one constant table with an entry per layout
 * code, in which keys side by side share a run. The look-ups go through geometry_of() and, for a
 * rectangle or a painted size, on to run_of(); a layout or key that is not found gives zero, -1 or
 * an empty result, except that owner_key() hands the number back. stacking_order() mirrors the
 * order in which the swatch widgets cover each other, and visible_rect() cuts a swatch down by it.
 */
#include "layouts/keyboard_geometry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace keyboard_geometry {

namespace {

constexpr int pitch = 27;  // the ordinary key pitch of the picture

// Keys first .. last lie side by side from x, one pitch apart, each w x h.
// A non-zero paint size overrides the usual painted size (the two narrow parts
// at the top left paint only part of their swatch).
struct swatch_run {
    // Both ends are inclusive, so a run of one key has first equal to last.
    int first, last, x, y, w, h;
    int paint_w = 0, paint_h = 0;
};

// Both members are swatch numbers of the same layout: `part` is coloured along with `owner`. An
// owner may have several entries.
struct extra_part {
    int owner, part;
};

// The runs together must cover 0 .. swatch_count - 1 with no number twice. band_limit may be
// lower: on US it is 110 of 111 swatches, which keeps the part 110 out of a rubber band.
struct layout_geometry {
    int swatch_count;
    int band_limit;
    std::vector<swatch_run> runs;
    std::vector<extra_part> parts;
    std::vector<QPair<int, int>> stack_under;  // (under, over)
};

// The right side of the board (navigation keys, arrows, numeric pad, the keys
// over the pad) is the same on every layout; only its key numbers move. `s` is
// the shift from the US numbering (ISO and KR 2, JP 5).
std::vector<swatch_run> right_side(int s)
{
    // The numbers 104 + s and 105 + s are left out here on purpose; function_row() fills them with
    // the two top parts, so its argument has to be 104 plus the same shift.
    return {
        {74 + s, 76 + s, 437, 76, 27, 28},
        {106 + s, 106 + s, 526, 76, 27, 27},
        {107 + s, 107 + s, 554, 76, 27, 27},
        {108 + s, 109 + s, 582, 76, 27, 27},
        {110 + s, 110 + s, 609, 48, 27, 27},
        {77 + s, 79 + s, 437, 120, 27, 27},
        {87 + s, 89 + s, 527, 120, 27, 27},
        {90 + s, 90 + s, 608, 120, 28, 27},
        {80 + s, 82 + s, 437, 147, 27, 28},
        {91 + s, 93 + s, 527, 147, 27, 28},
        {94 + s, 94 + s, 608, 147, 28, 58},
        {95 + s, 97 + s, 527, 175, 27, 27},
        {83 + s, 83 + s, 464, 202, 27, 27},
        {98 + s, 100 + s, 527, 202, 27, 27},
        {101 + s, 101 + s, 608, 202, 28, 58},
        {84 + s, 86 + s, 437, 229, 27, 28},
        {102 + s, 102 + s, 526, 229, 58, 28},
        {103 + s, 103 + s, 581, 229, 27, 28},
    };
}

// Esc, F1-F12 and the two parts at the top left that light with Esc.
std::vector<swatch_run> function_row(int first_top_part)
{
    // The first part paints 18 of its 28 pixels, from x 15 up to 33, which is exactly where the
    // second part begins.
    return {
        {first_top_part, first_top_part, 15, 48, 28, 27, 18, 27},
        {first_top_part + 1, first_top_part + 1, 33, 48, 28, 27, 24, 27},
        {0, 0, 23, 76, 27, 28},
        {1, 3, 76, 76, 27, 28},
        {4, 4, 157, 76, 28, 28},
        {5, 7, 198, 76, 27, 28},
        {8, 8, 279, 76, 28, 28},
        {9, 12, 320, 76, 27, 28},
    };
}

// The number, Tab and Caps Lock rows up to the backslash key: the same on
// US, ISO and KR.
std::vector<swatch_run> upper_rows()
{
    // These runs use the numbers 13 to 41, so whatever a layout joins after them has to go on at
    // 42.
    return {
        {13, 25, 23, 120, 27, 27},
        {26, 26, 374, 120, 58, 27},
        {27, 27, 23, 147, 42, 28},
        {28, 39, 64, 147, 27, 28},
        {40, 40, 388, 147, 45, 28},
        {41, 41, 23, 175, 51, 27},
    };
}

// The US Caps Lock and Shift rows from A on, shared by KR.
std::vector<swatch_run> us_lower_rows()
{
    // Goes on from upper_rows() at 42 and ends at 65; the bottom row of US and KR starts at 66
    // with widths of its own.
    return {
        {42, 52, 70, 175, 27, 27},
        {53, 53, 367, 175, 66, 27},
        {54, 54, 23, 202, 64, 27},
        {55, 64, 84, 202, 27, 27},
        {65, 65, 354, 202, 93, 27},
    };
}

// Copies the runs of all parts into one list. run_of() searches by key number, so the order of the
// parts does not matter as long as no two runs claim the same number.
std::vector<swatch_run> join(std::initializer_list<std::vector<swatch_run>> parts)
{
    std::vector<swatch_run> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The table is built on the first call and lives until the program ends, so pointers into it stay
// valid. The position of an entry is its layout code: 0 US, 1 ISO, 2 JP, 3 KR.
const std::array<layout_geometry, layout_count>& layouts()
{
    static const std::array<layout_geometry, layout_count> table = {{
        // US
        {111, 110,
         join({function_row(104), upper_rows(), us_lower_rows(),
              {
                  {66, 66, 23, 229, 36, 28},
                  {67, 67, 57, 229, 36, 28},
                  {68, 68, 90, 229, 66, 28},
                  {69, 69, 124, 229, 170, 28},
                  {70, 70, 292, 229, 34, 28},
                  {71, 71, 327, 229, 34, 28},
                  {72, 72, 361, 229, 34, 28},
                  {73, 73, 395, 229, 35, 28},
              },
              right_side(0)}),
         {{0, 104}, {0, 105}, {109, 110}},
         {{69, 68}}},
        // ISO
        {113, 113,
         join({function_row(106), upper_rows(),
              {
                  {42, 53, 70, 175, 27, 27},
                  {54, 54, 394, 175, 36, 27},
                  {55, 55, 23, 202, 36, 27},
                  {56, 56, 57, 202, 27, 28},
                  {57, 66, 84, 202, 27, 27},
                  {67, 67, 354, 202, 93, 27},
                  {68, 68, 23, 229, 36, 28},
                  {69, 69, 57, 229, 36, 28},
                  {70, 70, 90, 229, 66, 28},
                  {71, 71, 124, 229, 170, 28},
                  {72, 72, 292, 229, 34, 28},
                  {73, 73, 327, 229, 34, 28},
                  {74, 74, 361, 229, 34, 28},
                  {75, 75, 395, 229, 35, 28},
              },
              right_side(2)}),
         {{0, 106}, {0, 107}, {54, 40}, {111, 112}},
         {{71, 70}}},
        // JP
        {116, 115,
         join({function_row(109),
              {
                  {13, 27, 23, 120, 27, 27},
                  {28, 28, 23, 147, 42, 28},
                  {29, 40, 64, 147, 27, 28},
                  {41, 41, 388, 147, 45, 28},
                  {42, 42, 23, 175, 51, 27},
                  {43, 54, 70, 175, 27, 27},
                  {55, 55, 394, 175, 36, 27},
                  {56, 56, 23, 202, 64, 27},
                  {57, 67, 84, 202, 27, 27},
                  {68, 68, 381, 202, 51, 27},
                  {69, 69, 23, 229, 35, 28},
                  {70, 70, 58, 229, 26, 28},
                  {71, 71, 84, 229, 34, 28},
                  {72, 72, 118, 229, 28, 28},
                  {73, 73, 146, 229, 134, 28},
                  {74, 75, 280, 229, 27, 28},
                  {76, 76, 334, 229, 34, 28},
                  {77, 77, 368, 229, 27, 28},
                  {78, 78, 395, 229, 35, 28},
              },
              right_side(5)}),
         {{0, 109}, {0, 110}, {55, 41}, {114, 115}},
         {}},
        // KR
        {113, 113,
         join({function_row(106), upper_rows(), us_lower_rows(),
              {
                  {66, 66, 23, 229, 34, 28},
                  {67, 67, 57, 229, 27, 28},
                  {68, 68, 84, 229, 34, 28},
                  {69, 69, 118, 229, 27, 28},
                  {70, 70, 145, 229, 135, 28},
                  {71, 72, 280, 229, 27, 28},
                  {73, 73, 334, 229, 34, 28},
                  {74, 74, 368, 229, 27, 28},
                  {75, 75, 395, 229, 35, 28},
              },
              right_side(2)}),
         {{0, 106}, {0, 107}, {111, 112}},
         {}},
    }};
    return table;
}

// The one range check for layout codes. Callers must handle the null result, which stands for an
// unknown layout.
const layout_geometry* geometry_of(int layout)
{
    if (layout < 0 || layout >= layout_count)
        return nullptr;
    return &layouts()[size_t(layout)];
}

// Returns the first run that holds the number, or null when none does.
const swatch_run* run_of(const layout_geometry& g, int key_number)
{
    for (const swatch_run& run : g.runs) {
        if (key_number >= run.first && key_number <= run.last)
            return &run;
    }
    return nullptr;
}

// The creation order of the swatches with the stacking corrections applied:
// later entries cover earlier ones.
std::vector<int> stacking_order(int layout)
{
    const layout_geometry* g = geometry_of(layout);
    std::vector<int> order;
    if (!g)
        return order;
    for (int k = 0; k < g->swatch_count; ++k)
        order.push_back(k);
    // The second search has to follow the erase, which shifts the entries behind it. On US the
    // pair (69, 68) turns 67, 68, 69, 70 into 67, 69, 68, 70. Both numbers of a pair must be
    // swatches of the layout, since erasing at end() is undefined.
    for (const auto& pair : g->stack_under) {
        order.erase(std::find(order.begin(), order.end(), pair.first));
        order.insert(std::find(order.begin(), order.end(), pair.second), pair.first);
    }
    return order;
}

// Removes from `area` a covering rectangle that spans it fully in one
// direction; the swatches only ever overlap their neighbours that way.
QRect cut_away(const QRect& area, const QRect& cover)
{
    const QRect overlap = area.intersected(cover);
    if (overlap.isEmpty())
        return area;
    // QRect edges are inclusive, hence the steps of one pixel. US swatch 94 covers rows 147 to 204
    // and swatch 101 starts at row 202 with the same width, so the rest of 94 ends at row 201. An
    // overlap that spans neither direction leaves the area as it was.
    QRect rest = area;
    if (overlap.top() == area.top() && overlap.bottom() == area.bottom()) {
        if (overlap.left() == area.left())
            rest.setLeft(overlap.right() + 1);
        else
            rest.setRight(overlap.left() - 1);
    } else if (overlap.left() == area.left() && overlap.right() == area.right()) {
        if (overlap.top() == area.top())
            rest.setTop(overlap.bottom() + 1);
        else
            rest.setBottom(overlap.top() - 1);
    }
    return rest;
}

} // namespace

// A negative code becomes 0 and one past the end becomes the last layout, so the result can always
// be looked up.
int clamp_layout(int layout_code)
{
    return std::clamp(layout_code, 0, layout_count - 1);
}

int swatch_count(int layout)
{
    const layout_geometry* g = geometry_of(layout);
    return g ? g->swatch_count : 0;
}

// An unknown layout gives 0, so a loop up to the limit does nothing.
int band_selection_limit(int layout)
{
    const layout_geometry* g = geometry_of(layout);
    return g ? g->band_limit : 0;
}

QRect swatch_rect(int layout, int key_number)
{
    const layout_geometry* g = geometry_of(layout);
    const swatch_run* run = g ? run_of(*g, key_number) : nullptr;
    if (!run)
        return {};
    // US key 30 belongs to the run 28 to 39 that starts at x 64, so its x is 64 + (30 - 28) * 27 =
    // 118.
    return {run->x + (key_number - run->first) * pitch, run->y, run->w, run->h};
}

QSize paint_size(int layout, int key_number)
{
    const layout_geometry* g = geometry_of(layout);
    const swatch_run* run = g ? run_of(*g, key_number) : nullptr;
    if (!run)
        return {};
    // The width alone decides whether the override counts, so a run that sets it must give the
    // height as well.
    if (run->paint_w > 0)
        return {run->paint_w, run->paint_h};
    // A swatch larger than the default in either direction is painted whole: 58 x 27 stays 58 x
    // 27, where the default would leave its right part without colour.
    if (run->w > default_paint_size || run->h > default_paint_size)
        return {run->w, run->h};
    // This can exceed the swatch by a pixel, as for a 27 x 27 one; the widget's own edge clips the
    // surplus.
    return {default_paint_size, default_paint_size};
}

QVector<QPair<int, int>> stack_under_pairs(int layout)
{
    const layout_geometry* g = geometry_of(layout);
    if (!g)
        return {};
    return QVector<QPair<int, int>>(g->stack_under.begin(), g->stack_under.end());
}

// The rank is the position in stacking_order(), or -1 for a number the layout lacks. It equals the
// key number except where a pair moved a swatch: on US, 69 has rank 68 and 68 has rank 69.
int stacking_rank(int layout, int key_number)
{
    const std::vector<int> order = stacking_order(layout);
    const auto it = std::find(order.begin(), order.end(), key_number);
    return it == order.end() ? -1 : int(it - order.begin());
}

// US key 0 gives 104 and 105; a key without parts gives an empty list.
QVector<int> extra_parts(int layout, int key_number)
{
    QVector<int> found;
    if (const layout_geometry* g = geometry_of(layout)) {
        for (const extra_part& p : g->parts) {
            if (p.owner == key_number)
                found.append(p.part);
        }
    }
    return found;
}

// The reverse of extra_parts(): on ISO, part 40 leads to key 54. An unknown layout also returns
// the number unchanged.
int owner_key(int layout, int key_number)
{
    if (const layout_geometry* g = geometry_of(layout)) {
        for (const extra_part& p : g->parts) {
            if (p.part == key_number)
                return p.owner;
        }
    }
    return key_number;
}

QRect visible_rect(int layout, int key_number)
{
    const QRect swatch = swatch_rect(layout, key_number);
    if (swatch.isEmpty())
        return {};
    // The painted size can be smaller or larger than the swatch, and only what lies inside both is
    // seen.
    QRect visible = swatch.intersected(QRect(swatch.topLeft(), paint_size(layout, key_number)));
    const std::vector<int> order = stacking_order(layout);
    // A non-empty swatch means the number is in the layout and so in the order; without that,
    // stepping past the found entry would run beyond the end.
    auto above = std::find(order.begin(), order.end(), key_number);
    // Each swatch higher in the order takes its share. US swatch 69 starts as columns 124 to 293;
    // 68 covers it up to 155 and 70 from 292 on, which leaves 156 to 291.
    for (++above; above != order.end(); ++above)
        visible = cut_away(visible, swatch_rect(layout, *above));
    return visible;
}

QString picture_file(int layout, int picture_language)
{
    // The picture language matters for layout 1 alone; the other boards have a single picture.
    switch (layout) {
    case 0:
        return QStringLiteral("Image/386_142.png");
    case 1:
        // Languages without an ISO picture of their own (English UI, Chinese,
        // Japanese, Korean) show the UK board rather than no picture at all.
        if (picture_language == 3)
            return QStringLiteral("Image/386_142_gr.png");
        if (picture_language == 5)
            return QStringLiteral("Image/386_142_fr.png");
        return QStringLiteral("Image/386_142_uk.png");
    case 2:
        return QStringLiteral("Image/386_142_jp.png");
    case 3:
        return QStringLiteral("Image/386_142_kr.png");
    default:
        // The empty name tells the caller that there is no picture to set.
        return {};
    }
}

} // namespace keyboard_geometry
