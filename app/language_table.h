#pragma once

#include <QString>

class QTranslator;

// What the UI language index (0..10, stored in the language file) selects.
struct language_entry
{
    QString translation_file;   // relative to application_folder
    QString font_family;        // becomes ui_font_family
    int picture_language;       // keyboard_picture_language, -1 = leave unchanged
    QString qt_locale;          // the locale of Qt's own texts (dialog buttons)
};

// The entry for a language index, or nullptr for an index outside 0..10.
const language_entry* language_for_index(int index);

// Loads Qt's own translation ("qt_" + the entry's locale) from folder, by
// default where Qt keeps its translations, so dialog buttons speak the
// language. Without a file for the locale (English, or the translations not
// installed) the translator is left empty and Qt's texts stay English.
bool load_qt_translation(QTranslator& translator, const language_entry& language,
                         const QString& folder = QString());

// The number of languages the program knows.
constexpr int language_count = 11;
