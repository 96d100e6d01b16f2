/*
 * Holds one row per UI language, with its translation file, font, picture language and Qt locale,
 * and loads Qt's own texts for a chosen row. A caller looks up the entry by index, checks it for
 * null and then passes it to the loader. The row order is the stored language index, so rows must
 * keep their places.
 */
#include "language_table.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Traditional and simplified Chinese keep the default ISO picture; British
// English shares the English translation but has its own picture.
const language_entry languages[language_count] = {
    {QStringLiteral("Language/en.qm"), QStringLiteral("Arial Unicode MS"), 0, QStringLiteral("en")},
    {QStringLiteral("Language/tc.qm"), QStringLiteral("微軟正黑體"), -1, QStringLiteral("zh_TW")},
    {QStringLiteral("Language/cn.qm"), QStringLiteral("微軟正黑體"), -1, QStringLiteral("zh_CN")},
    {QStringLiteral("Language/ge.qm"), QStringLiteral("Arial Unicode MS"), 3, QStringLiteral("de")},
    {QStringLiteral("Language/en.qm"), QStringLiteral("Arial Unicode MS"), 4, QStringLiteral("en_GB")},
    {QStringLiteral("Language/fr.qm"), QStringLiteral("Arial Unicode MS"), 5, QStringLiteral("fr")},
    {QStringLiteral("Language/it.qm"), QStringLiteral("Arial Unicode MS"), 6, QStringLiteral("it")},
    {QStringLiteral("Language/jp.qm"), QStringLiteral("MS Mincho"), 7, QStringLiteral("ja")},
    {QStringLiteral("Language/kr.qm"), QStringLiteral("MS Mincho"), 8, QStringLiteral("ko")},
    {QStringLiteral("Language/prt.qm"), QStringLiteral("Arial Unicode MS"), 9, QStringLiteral("pt")},
    {QStringLiteral("Language/es.qm"), QStringLiteral("Arial Unicode MS"), 10, QStringLiteral("es")},
};

} // namespace

const language_entry* language_for_index(int index)
{
    if (index < 0 || index >= language_count)
        return nullptr;
    // Points into the constant table, so the entry stays valid for the whole run and the caller
    // must not delete it.
    return &languages[index];
}

bool load_qt_translation(QTranslator& translator, const language_entry& language, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : folder;
    // Qt tries the full locale name before shorter ones: en_GB looks for qt_en_GB, then qt_en. The
    // result is false when no file loads.
    return translator.load(QLocale(language.qt_locale), QStringLiteral("qt"), QStringLiteral("_"), from);
}
