/*
 * Answers which key of the drawn keyboard lies at a pixel, and where a given key is drawn, from
 * fixed tables of rectangles. The tables are fragments (function row, main block, right side) that
 * areas_of() joins into one flat list per layout on first use and then keeps. The three public
 * functions walk that list in order, matching by point or by key number. rect_of() turns an entry
 * into pixels through the shared row heights, and answer_of() turns it into the caption, code and
 * number handed back. Once built, the lists are only read.
 */
#include "layouts/key_hit_test.h"

#include "layouts/key_captions.h"

#include <array>
#include <vector>

namespace key_hit_test {

namespace {

// The six hit rows of the picture and the two double-height keys of the
// numeric pad, which span two rows and the gap between them.
enum row_id { row0, row1, row2, row3, row4, row5, pad_plus, pad_enter, row_count };

// Both edges belong to the key, so row0, 82 to 106, is 25 pixels high.
struct y_range {
    int top, bottom;
};

// Indexed by row_id, so the entries must stay in the order of the enum. pad_plus starts at the top
// of row2 (152) and ends at 208, one pixel above the top of pad_enter (209), so the two tall keys
// meet without sharing a pixel.
constexpr std::array<y_range, row_count> rows = {{
    {82, 106}, {125, 149}, {152, 176}, {179, 203}, {207, 231}, {235, 259}, {152, 208}, {209, 263},
}};

// One hit area: key number, caption (nullptr: the ISO caption by language),
// plain usage code, inclusive x range and row.
struct area {
    // Not unique within a layout: a key drawn as two rectangles has two entries with the same
    // number. Both must carry the same caption and code, because key_answer() reads only the
    // first.
    int key_number;
    // The text "NULL" is an ordinary caption, used for areas with code 255. It is not the null
    // pointer, which sends answer_of() to key_captions instead.
    const char* caption;
    // answer_of() narrows this to one byte, so it must stay within 0 to 255.
    int code;
    int left, right;
    row_id row;
};

using area_list = std::vector<area>;

// Esc and the function keys: the same numbers on every layout. Only the ISO
// Esc reads its caption by language.
area_list function_row(bool esc_by_language)
{
    // The main block starts at 13 on each layout, so the numbers 0 to 12 used here need no shift.
    return {
        {0, esc_by_language ? nullptr : "Esc", 41, 23, 47, row0},
        {1, "F1", 58, 78, 102, row0},    {2, "F2", 59, 106, 130, row0},
        {3, "F3", 60, 133, 157, row0},   {4, "F4", 61, 161, 185, row0},
        {5, "F5", 62, 202, 226, row0},   {6, "F6", 63, 229, 253, row0},
        {7, "F7", 64, 256, 280, row0},   {8, "F8", 65, 284, 308, row0},
        {9, "F9", 66, 325, 349, row0},   {10, "F10", 67, 351, 375, row0},
        {11, "F11", 68, 379, 403, row0}, {12, "F12", 69, 406, 430, row0},
    };
}

// Everything right of the main block, in US key numbers; the other layouts
// add `shift` (ISO and KR 2, JP 5). The ISO navigation keys read their
// captions by language.
area_list right_side(int shift, bool navigation_by_language)
{
    // Returning nullptr drops the English text and leaves the lookup to answer_of(), which asks by
    // the shifted number: with a shift of 2, Insert is looked up as key 79. Captions written
    // without nav() stay the same whatever the picture language.
    const auto nav = [navigation_by_language](const char* caption) {
        return navigation_by_language ? nullptr : caption;
    };
    const int s = shift;
    // The shift lets the numbers carry on where the main block stops: US ends at 73, so PrtSc is
    // 74; ISO and KR end at 75, so it is 76; JP ends at 78, so it is 79. Adding a number to a main
    // block therefore means changing its shift too. 104 + s and 105 + s have no entry, so asking
    // for them by number finds nothing.
    return {
        {74 + s, nav("PrtSc"), 70, 441, 465, row0},
        {75 + s, nav("Scroll"), 71, 468, 492, row0},
        {76 + s, nav("Pause"), 72, 495, 519, row0},
        {106 + s, "NULL", 255, 531, 555, row0},
        {107 + s, "NULL", 255, 557, 581, row0},
        {108 + s, "NULL", 255, 585, 609, row0},
        {109 + s, "NULL", 255, 612, 636, row0},
        {77 + s, nav("Insert"), 73, 441, 465, row1},
        {78 + s, nav("Home"), 74, 468, 492, row1},
        {79 + s, nav("PgUp"), 75, 495, 519, row1},
        {87 + s, nav("Num"), 83, 531, 555, row1},
        {88 + s, "/", 84, 557, 581, row1},
        {89 + s, "*", 85, 585, 609, row1},
        {90 + s, "-", 86, 612, 636, row1},
        {80 + s, nav("Del"), 76, 441, 465, row2},
        {81 + s, nav("End"), 77, 468, 492, row2},
        {82 + s, nav("PgDown"), 78, 495, 519, row2},
        {91 + s, "7", 95, 531, 555, row2},
        {92 + s, "8", 96, 557, 581, row2},
        {93 + s, "9", 97, 585, 609, row2},
        {94 + s, "+", 87, 612, 636, pad_plus},
        {95 + s, "4", 92, 531, 555, row3},
        {96 + s, "5", 93, 557, 581, row3},
        {97 + s, "6", 94, 585, 609, row3},
        {83 + s, "Up", 82, 468, 492, row4},
        {98 + s, "1", 89, 531, 555, row4},
        {99 + s, "2", 90, 557, 581, row4},
        {100 + s, "3", 91, 585, 609, row4},
        {101 + s, "Enter", 88, 612, 636, pad_enter},
        {84 + s, "Left", 80, 441, 465, row5},
        {85 + s, "Down", 81, 468, 492, row5},
        {86 + s, "Right", 79, 495, 519, row5},
        {102 + s, "0", 98, 531, 587, row5},
        {103 + s, ".", 99, 588, 609, row5},
    };
}

// The number, Tab, Caps Lock and Shift rows of US, shared by KR.
const area_list us_upper_rows = {
    {13, "~", 53, 23, 47, row1},      {14, "1", 30, 50, 74, row1},      {15, "2", 31, 78, 102, row1},
    {16, "3", 32, 106, 130, row1},    {17, "4", 33, 133, 157, row1},    {18, "5", 34, 161, 185, row1},
    {19, "6", 35, 188, 212, row1},    {20, "7", 36, 215, 239, row1},    {21, "8", 37, 243, 267, row1},
    {22, "9", 38, 270, 294, row1},    {23, "0", 39, 297, 321, row1},    {24, "-", 45, 325, 349, row1},
    {25, "=", 46, 352, 376, row1},    {26, "Back", 42, 379, 435, row1},
    {27, "Tab", 43, 23, 63, row2},    {28, "Q", 20, 64, 86, row2},      {29, "W", 26, 90, 114, row2},
    {30, "E", 8, 119, 143, row2},     {31, "R", 21, 146, 170, row2},    {32, "T", 23, 174, 198, row2},
    {33, "Y", 28, 202, 226, row2},    {34, "U", 24, 229, 253, row2},    {35, "I", 12, 256, 280, row2},
    {36, "O", 18, 283, 307, row2},    {37, "P", 19, 310, 334, row2},    {38, "[", 47, 338, 362, row2},
    {39, "]", 48, 365, 389, row2},    {40, "\\", 49, 392, 416, row2},
    {41, "Caps", 57, 23, 72, row3},   {42, "A", 4, 73, 94, row3},       {43, "S", 22, 99, 123, row3},
    {44, "D", 7, 126, 150, row3},     {45, "F", 9, 153, 177, row3},     {46, "G", 10, 180, 204, row3},
    {47, "H", 11, 208, 232, row3},    {48, "J", 13, 235, 259, row3},    {49, "K", 14, 263, 287, row3},
    {50, "L", 15, 291, 315, row3},    {51, ";", 51, 318, 342, row3},    {52, "'", 52, 345, 369, row3},
    {53, "Enter", 40, 373, 437, row3},
    {54, "Shift", 225, 23, 85, row4}, {55, "Z", 29, 86, 107, row4},     {56, "X", 27, 112, 136, row4},
    {57, "C", 6, 139, 163, row4},     {58, "V", 25, 167, 191, row4},    {59, "B", 5, 194, 218, row4},
    {60, "N", 17, 222, 246, row4},    {61, "M", 16, 249, 273, row4},    {62, ",", 54, 276, 300, row4},
    {63, ".", 55, 303, 327, row4},    {64, "/", 56, 331, 355, row4},    {65, "Shift", 229, 358, 449, row4},
};

// Entries with code 255 still catch the pointer: (60, 240) answers key 67, not key_none. A caller
// that must tell such an area from a miss has to look at the key number, since caption and code
// are the same in both cases.
const area_list us_bottom_row = {
    {66, "Ctrl", 224, 23, 57, row5},  {67, "NULL", 255, 59, 93, row5},  {68, "Alt", 226, 94, 154, row5},
    {69, "Space", 44, 155, 288, row5}, {70, "Alt", 230, 297, 329, row5}, {71, "NULL", 255, 330, 362, row5},
    {72, "Menu", 101, 365, 395, row5}, {73, "Ctrl", 228, 399, 432, row5},
};

// Enter is key 54 and appears twice, at the end of row2 and at the end of row3, so (395, 160) and
// (405, 190) give the same answer. Number 40 has no entry. Compared with US, the left Shift ends
// at 53 instead of 85 to make room for key 56, and key 53 takes the place where the US Enter
// begins.
const area_list iso_main = {
    {13, nullptr, 53, 23, 47, row1},  {14, "1", 30, 50, 74, row1},      {15, "2", 31, 78, 102, row1},
    {16, "3", 32, 106, 130, row1},    {17, "4", 33, 133, 157, row1},    {18, "5", 34, 161, 185, row1},
    {19, "6", 35, 188, 212, row1},    {20, "7", 36, 215, 239, row1},    {21, "8", 37, 243, 267, row1},
    {22, "9", 38, 270, 294, row1},    {23, "0", 39, 297, 321, row1},    {24, nullptr, 45, 325, 349, row1},
    {25, nullptr, 46, 352, 376, row1}, {26, "Back", 42, 379, 435, row1},
    {27, "Tab", 43, 23, 63, row2},    {28, nullptr, 20, 64, 86, row2},  {29, nullptr, 26, 90, 114, row2},
    {30, "E", 8, 119, 143, row2},     {31, "R", 21, 146, 170, row2},    {32, "T", 23, 174, 198, row2},
    {33, nullptr, 28, 202, 226, row2}, {34, "U", 24, 229, 253, row2},   {35, "I", 12, 256, 280, row2},
    {36, "O", 18, 283, 307, row2},    {37, "P", 19, 310, 334, row2},    {38, nullptr, 47, 338, 362, row2},
    {39, nullptr, 48, 365, 389, row2}, {54, "Enter", 40, 392, 416, row2},
    {41, "Caps", 57, 23, 72, row3},   {42, nullptr, 4, 73, 94, row3},   {43, "S", 22, 99, 123, row3},
    {44, "D", 7, 126, 150, row3},     {45, "F", 9, 153, 177, row3},     {46, "G", 10, 180, 204, row3},
    {47, "H", 11, 208, 232, row3},    {48, "J", 13, 235, 259, row3},    {49, "K", 14, 263, 287, row3},
    {50, "L", 15, 291, 315, row3},    {51, nullptr, 51, 318, 342, row3}, {52, nullptr, 52, 345, 369, row3},
    {53, nullptr, 50, 373, 397, row3}, {54, "Enter", 40, 401, 425, row3},
    {55, "Shift", 225, 23, 53, row4}, {56, nullptr, 100, 56, 80, row4}, {57, nullptr, 29, 83, 107, row4},
    {58, "X", 27, 112, 136, row4},    {59, "C", 6, 139, 163, row4},     {60, "V", 25, 167, 191, row4},
    {61, "B", 5, 194, 218, row4},     {62, "N", 17, 222, 246, row4},    {63, nullptr, 16, 249, 273, row4},
    {64, nullptr, 54, 276, 300, row4}, {65, nullptr, 55, 303, 327, row4}, {66, nullptr, 56, 331, 355, row4},
    {67, "Shift", 229, 358, 449, row4},
    {68, nullptr, 224, 23, 57, row5}, {69, "NULL", 255, 59, 93, row5},  {70, "Alt", 226, 94, 154, row5},
    {71, "Space", 44, 155, 288, row5}, {72, "Alt Gr", 230, 297, 329, row5}, {73, "NULL", 255, 330, 362, row5},
    {74, "Menu", 101, 365, 395, row5}, {75, nullptr, 228, 399, 432, row5},
};

// Each entry has its own caption, so the picture language has no effect here. Enter is key 55,
// again in two parts, and number 41 has no entry. The captions outside ASCII are decoded with
// fromUtf8(), so this file must be saved and compiled as UTF-8.
const area_list jp_main = {
    {13, "半角", 53, 23, 47, row1},   {14, "1", 30, 50, 74, row1},      {15, "2", 31, 78, 102, row1},
    {16, "3", 32, 106, 130, row1},    {17, "4", 33, 133, 157, row1},    {18, "5", 34, 161, 185, row1},
    {19, "6", 35, 188, 212, row1},    {20, "7", 36, 215, 239, row1},    {21, "8", 37, 243, 267, row1},
    {22, "9", 38, 270, 294, row1},    {23, "0", 39, 297, 321, row1},    {24, "=", 45, 325, 349, row1},
    {25, "~", 46, 352, 376, row1},    {26, "|", 137, 378, 402, row1},   {27, "Back", 42, 404, 428, row1},
    {28, "Tab", 43, 23, 63, row2},    {29, "Q", 20, 64, 86, row2},      {30, "W", 26, 90, 114, row2},
    {31, "E", 8, 119, 143, row2},     {32, "R", 21, 146, 170, row2},    {33, "T", 23, 174, 198, row2},
    {34, "Y", 28, 202, 226, row2},    {35, "U", 24, 229, 253, row2},    {36, "I", 12, 256, 280, row2},
    {37, "O", 18, 283, 307, row2},    {38, "P", 19, 310, 334, row2},    {39, "`", 47, 338, 362, row2},
    {40, "{", 48, 365, 389, row2},    {55, "Enter", 40, 392, 416, row2},
    {42, "Caps", 57, 23, 72, row3},   {43, "A", 4, 73, 94, row3},       {44, "S", 22, 99, 123, row3},
    {45, "D", 7, 126, 150, row3},     {46, "F", 9, 153, 177, row3},     {47, "G", 10, 180, 204, row3},
    {48, "H", 11, 208, 232, row3},    {49, "J", 13, 235, 259, row3},    {50, "K", 14, 263, 287, row3},
    {51, "L", 15, 291, 315, row3},    {52, "+", 51, 318, 342, row3},    {53, "*", 52, 345, 369, row3},
    {54, "}", 50, 373, 397, row3},    {55, "Enter", 40, 401, 425, row3},
    {56, "Shift", 225, 23, 80, row4}, {57, "Z", 29, 83, 107, row4},     {58, "X", 27, 112, 136, row4},
    {59, "C", 6, 139, 163, row4},     {60, "V", 25, 167, 191, row4},    {61, "B", 5, 194, 218, row4},
    {62, "N", 17, 222, 246, row4},    {63, "M", 16, 249, 273, row4},    {64, "<", 54, 276, 300, row4},
    {65, ">", 55, 303, 327, row4},    {66, "?", 56, 331, 355, row4},    {67, "_", 135, 357, 381, row4},
    {68, "Shift", 229, 383, 438, row4},
    {69, "Ctrl", 224, 23, 57, row5},  {70, "NULL", 255, 59, 83, row5},  {71, "Alt", 226, 85, 119, row5},
    {72, "無变換", 139, 121, 145, row5}, {73, "Space", 44, 147, 281, row5}, {74, "变換", 138, 287, 311, row5},
    {75, "カタナ", 136, 313, 337, row5}, {76, "NULL", 255, 339, 371, row5}, {77, "Menu", 101, 373, 397, row5},
    {78, "Ctrl", 228, 399, 432, row5},
};

// Follows the US upper rows, which end at 65. It holds ten keys against the eight of US, which is
// why KR needs a shift of 2 on the right side. Space shrinks to 147..276 to fit keys 69 and 71
// beside it.
const area_list kr_bottom_row = {
    {66, "Ctrl", 224, 23, 57, row5},  {67, "NULL", 255, 59, 83, row5},  {68, "Alt", 226, 85, 119, row5},
    {69, "한자", 145, 121, 145, row5}, {70, "Space", 44, 147, 276, row5}, {71, "한/영", 144, 278, 302, row5},
    {72, "Alt", 230, 304, 328, row5}, {73, "NULL", 255, 330, 362, row5}, {74, "Menu", 101, 365, 395, row5},
    {75, "Ctrl", 228, 399, 432, row5},
};

// Joins the parts in the order given and checks nothing: duplicate numbers are kept, as the
// two-part Enter requires. The entries are copied, so the shared US rows stay intact for the next
// layout that uses them.
area_list assemble(std::initializer_list<area_list> parts)
{
    area_list all;
    for (const area_list& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const area_list* areas_of(int layout)
{
    // The position in this array is the layout code: 0 US, 1 ISO, 2 JP, 3 KR. The table is built
    // once, on the first call, from the lists above, so that call must come after they are
    // constructed and not from a static initializer in another source file. Only ISO passes true,
    // because only its main block and captions depend on the language.
    static const std::array<area_list, 4> table = {
        assemble({function_row(false), us_upper_rows, us_bottom_row, right_side(0, false)}),
        assemble({function_row(true), iso_main, right_side(2, true)}),
        assemble({function_row(false), jp_main, right_side(5, false)}),
        assemble({function_row(false), us_upper_rows, kr_bottom_row, right_side(2, false)}),
    };
    // The size is cast to int so that a negative layout is compared as a signed number.
    if (layout < 0 || layout >= int(table.size()))
        return nullptr;
    // The table is static, so the pointer stays valid after the call and callers need not copy the
    // list.
    return &table[size_t(layout)];
}

QRect rect_of(const area& a)
{
    const y_range& r = rows[size_t(a.row)];
    // This QRect constructor takes the bottom right corner as part of the rectangle, which matches
    // the inclusive ranges in the tables. Esc, 23 to 47, becomes 25 pixels wide; passing widths or
    // exclusive ends here would shift each edge.
    return QRect(QPoint(a.left, r.top), QPoint(a.right, r.bottom));
}

// Shared by hit_test() and key_answer(), so pointing at a key and asking for it by number give the
// same result.
key_hit answer_of(const area& a, int picture_language)
{
    key_hit hit;
    // picture_language matters only for entries without a caption of their own.
    hit.caption = a.caption ? QString::fromUtf8(a.caption) : key_captions::iso_caption(a.key_number, picture_language);
    hit.code = std::uint8_t(a.code);
    hit.key_number = a.key_number;
    return hit;
}

} // namespace

// Traced for US at (110, 130): y falls in row1 (125..149) and x in 106..130, so the answer is
// caption "3", code 32, key 16. At (48, 130) the point lies between the areas ending at 47 and
// starting at 50, and nothing matches.
key_hit hit_test(int layout, int picture_language, int x, int y)
{
    if (const area_list* areas = areas_of(layout)) {
        for (const area& a : *areas) {
            // The first match ends the search, which is enough as long as no two areas of a layout
            // overlap. An overlapping entry would be decided by its place in the list.
            if (rect_of(a).contains(x, y))
                return answer_of(a, picture_language);
        }
    }
    // The member defaults of key_hit are the "no key" answer, so a change to them changes what a
    // miss reports.
    return {};
}

// Goes through the whole list instead of stopping at the first match, so a two-part key yields
// both rectangles in list order. ISO key 54 gives the row2 part at x 392..416, then the row3 part
// at x 401..425. An unknown layout gives an empty vector.
QVector<QRect> hit_areas(int layout, int key_number)
{
    QVector<QRect> found;
    if (const area_list* areas = areas_of(layout)) {
        for (const area& a : *areas) {
            if (a.key_number == key_number)
                found.append(rect_of(a));
        }
    }
    return found;
}

key_hit key_answer(int layout, int picture_language, int key_number)
{
    if (const area_list* areas = areas_of(layout)) {
        for (const area& a : *areas) {
            // Stopping at the first entry is enough, because both parts of a tall Enter have the
            // same caption and code.
            if (a.key_number == key_number)
                return answer_of(a, picture_language);
        }
    }
    return {};
}

} // namespace key_hit_test
