#pragma once

#include <QString>

// The settings page's language list. The position of a name is the language
// index the language file stores; choosing a language also decides the
// keyboard layout, since each language's keyboards come in one layout.
namespace language_choices {

constexpr int count = 11;

// The name shown in the list for language index `index` (0..10).
QString name(int index);

// keyboard_layout_code written with language `index`: 0 US, 1 ISO, 2 JP,
// 3 KR; 0 for an index outside the list.
int layout(int index);

} // namespace language_choices
