/*
 * Looks captions up in a constant table: the key number picks the row and the picture language
 * picks the column. Having a row is the one test for whether a caption depends on the language, so
 * iso_caption_by_language and iso_caption can't disagree about a key.
 */
#include "layouts/key_captions.h"

#include <array>

namespace key_captions {

namespace {

// Columns: German, British English, French, Italian, Portuguese, Spanish.
enum column { german, british, french, italian, portuguese, spanish, column_count };

// The strings follow the order of the column enum, and reordering one without the other would show
// the wrong language without any error.
struct iso_row {
    int key_number;
    std::array<const char*, column_count> caption;
};

// The captions are exact strings: "ᴏ" is U+1D0F, "￤" U+FFE4, "。" U+3002;
// "Lnizio", "Imprécr", "Arrét" and ".." are complete as written.
constexpr std::array<iso_row, 31> iso_rows = {{
    {0, {"Esc", "Esc", "Echap", "Esc", "Esc", "Esc"}},
    {13, {"ᴏ", "¬", "²", "|", "￤", "ª"}},
    {24, {"-", "-", "°", "?", "?", "?"}},
    {25, {"=", "=", "+", "^", "»", "¿"}},
    {28, {"Q", "Q", "A", "Q", "Q", "Q"}},
    {29, {"W", "W", "Z", "W", "W", "W"}},
    {33, {"Z", "Y", "Y", "Y", "Y", "Y"}},
    {38, {"Ü", "{", "¨", "é", "*", "^"}},
    {39, {"~", "}", "£", "*", "`", "*"}},
    {42, {"A", "A", "Q", "A", "A", "A"}},
    {51, {"Ö", ":", "M", "ç", "Ç", "Ñ"}},
    {52, {"Ä", "@", "%", "。", "ª", ".."}},
    {53, {",", "~", "µ", "§", "^", "Ç"}},
    {56, {"<", "|", ">", ">", ">", ">"}},
    {57, {"Y", "Z", "W", "Z", "Z", "Z"}},
    {63, {"M", "M", "?", "M", "M", "M"}},
    {64, {";", "<", ".", ";", ";", ";"}},
    {65, {":", ">", "/", ":", ":", ":"}},
    {66, {"-", "?", "§", "-", "-", "-"}},
    {68, {"Strg", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl"}},
    {75, {"Strg", "Ctrl", "Ctrl", "Ctrl", "Ctrl", "Ctrl"}},
    {76, {"Druck", "PrtSc", "Imprécr", "Stamp", "PrtSc", "ImpPant"}},
    {77, {"Rollen", "Scroll", "Arrét", "Bloc", "Scroll", "Bloq"}},
    {78, {"Pause", "Pause", "Pause", "Pause", "Pause", "Pausa"}},
    {79, {"Einfg", "Insert", "Insert", "Ins", "Insert", "Insert"}},
    {80, {"Pos1", "Home", "↖", "Lnizio", "Home", "Inicio"}},
    {81, {"Bild↑", "PgUp", "PgUp", "PgUp", "PgUp", "Re Pág"}},
    {82, {"Entf", "Del", "Suppr", "Canc", "Del", "Supr"}},
    {83, {"Ende", "End", "Fin", "Fine", "End", "Fin"}},
    {84, {"Bild↓", "PgDown", "PgDown", "PgDown", "PgDown", "Av Pág"}},
    {89, {"Num", "Num", "Verr", "Bloc", "Num", "Bloq"}},
}};

// Picture languages are sparse numbers, so they can't index a row directly: 10 becomes column 5,
// and a number without a case becomes british.
column column_of(int picture_language)
{
    switch (picture_language) {
    case 3:
        return german;
    case 5:
        return french;
    case 6:
        return italian;
    case 9:
        return portuguese;
    case 10:
        return spanish;
    default:
        return british;
    }
}

// Key numbers have gaps (13 is followed by 24), hence a search instead of an index. The loop runs
// by reference, so the pointer leads into the static table and stays valid after the return.
const iso_row* row_of(int key_number)
{
    for (const iso_row& row : iso_rows) {
        if (row.key_number == key_number)
            return &row;
    }
    return nullptr;
}

} // namespace

bool iso_caption_by_language(int key_number)
{
    return row_of(key_number) != nullptr;
}

QString iso_caption(int key_number, int picture_language)
{
    const iso_row* row = row_of(key_number);
    if (!row)
        return {};
    // The captions go beyond ASCII and are decoded as UTF-8. Key 28 with language 5 reads the
    // french column, index 2, and gives "A".
    return QString::fromUtf8(row->caption[size_t(column_of(picture_language))]);
}

} // namespace key_captions
