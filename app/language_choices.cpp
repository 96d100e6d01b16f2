/*
 * Maps a language index to its displayed name and keyboard layout through one constant table, so
 * the row order is the stored index and must not change. For example, index 3 gives "German" and
 * layout 1.
 */
#include "language_choices.h"

namespace language_choices {
namespace {

constexpr int us = 0;
constexpr int iso = 1;
constexpr int jp = 2;
constexpr int kr = 3;

struct choice
{
    const char16_t* name;
    int layout;
};

// The names are shown as they are, in every UI language.
const choice choices[count] = {
    {u"English", us},    {u"繁體中文", us}, {u"简体中文", us},  {u"German", iso},
    {u"British", iso},   {u"French", iso},    {u"Italian", iso},   {u"Japanese", jp},
    {u"Korean", kr},     {u"Portuguese", iso}, {u"Spanish", iso},
};

bool in_range(int index)
{
    // Index 11 fails here, giving an empty name and the US layout.
    return index >= 0 && index < count;
}

} // namespace

QString name(int index)
{
    return in_range(index) ? QString::fromUtf16(choices[index].name) : QString();
}

int layout(int index)
{
    return in_range(index) ? choices[index].layout : us;
}

} // namespace language_choices
