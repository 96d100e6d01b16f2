#include "language_table.h"

namespace {

// Traditional and simplified Chinese keep the default ISO picture; British
// English shares the English translation but has its own picture.
const language_entry languages[language_count] = {
    {QStringLiteral("Language/en.qm"), QStringLiteral("Arial Unicode MS"), 0},
    {QStringLiteral("Language/tc.qm"), QStringLiteral("微軟正黑體"), -1},
    {QStringLiteral("Language/cn.qm"), QStringLiteral("微軟正黑體"), -1},
    {QStringLiteral("Language/ge.qm"), QStringLiteral("Arial Unicode MS"), 3},
    {QStringLiteral("Language/en.qm"), QStringLiteral("Arial Unicode MS"), 4},
    {QStringLiteral("Language/fr.qm"), QStringLiteral("Arial Unicode MS"), 5},
    {QStringLiteral("Language/it.qm"), QStringLiteral("Arial Unicode MS"), 6},
    {QStringLiteral("Language/jp.qm"), QStringLiteral("MS Mincho"), 7},
    {QStringLiteral("Language/kr.qm"), QStringLiteral("MS Mincho"), 8},
    {QStringLiteral("Language/prt.qm"), QStringLiteral("Arial Unicode MS"), 9},
    {QStringLiteral("Language/es.qm"), QStringLiteral("Arial Unicode MS"), 10},
};

} // namespace

const language_entry* language_for_index(int index)
{
    if (index < 0 || index >= language_count)
        return nullptr;
    return &languages[index];
}
