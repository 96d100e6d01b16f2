#pragma once

#include <QString>

// What the UI language index (0..10, stored in the language file) selects.
struct language_entry
{
    QString translation_file;   // relative to application_folder
    QString font_family;        // becomes ui_font_family
    int picture_language;       // keyboard_picture_language, -1 = leave unchanged
};

// The entry for a language index, or nullptr for an index outside 0..10.
const language_entry* language_for_index(int index);

// The number of languages the program knows.
constexpr int language_count = 11;
