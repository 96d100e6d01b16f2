/*
 * Decides about names and builds text from its arguments alone, so nothing here opens a file or
 * keeps state between calls. The yes/no check on a name is the refusal check compared with none,
 * so the two cannot disagree. Copy suffixes are recognised by building them with the same function
 * that names the copies, and the export picks an order table and a key table that belong together.
 */
#include "macros/macro_file_rules.h"

#include "storage/ini_document.h"
#include "storage/macro_file_values.h"

namespace {

const QString forbidden_name_characters = QStringLiteral("*|\\:\"<>?/,.");

// Index in readini_file's eight values of each exported key, in export order.
constexpr std::array<int, 8> key_macro_export_order { 5, 0, 1, 2, 3, 4, 6, 7 };
// Entry n here goes with entry n of the key table of the same kind, so the two change together.
// Entry 2 of a text macro, for example, writes values[3] under macro_staet_key.
constexpr std::array<int, 8> text_macro_export_order { 5, 0, 3, 4, 1, 2, 6, 7 };

const char* const key_macro_export_keys[] { "macro_type", "macro_key_count", "macro_key", "macro_key_state",
                                            "macro_key_delaytime", "macro_cmd_str", "macro_del_type",
                                            "macro_user_del_time" };
const char* const text_macro_export_keys[] { "macro_type", "macro_key", "macro_staet_key", "macro_end_key",
                                             "macro_key_cmd", "macro_key_count", "macro_staet_key_cmd",
                                             "macro_end_key_cmd" };

// Always between double quotes, so that a list reads back as one value.
QByteArray quoted_value(const QString& value)
{
    // A value that the escaping has already quoted is kept as it is, so it does not get a second
    // pair.
    const QByteArray escaped = ini_escaped_value(value);
    return escaped.startsWith('"') ? escaped : '"' + escaped + '"';
}

} // namespace

bool is_protected_macro(const QString& name)
{
    return name == QLatin1String("Default Macro") || name == QLatin1String("Default Text");
}

QString macro_name_forbidden_characters()
{
    return forbidden_name_characters;
}

name_refusal macro_name_refusal(const QString& name)
{
    const name_refusal why = path_name_refusal(name, forbidden_name_characters);
    if (why != name_refusal::none)
        return why;
    if (is_protected_macro(name))
        return name_refusal::reserved;
    return name_refusal::none;
}

bool is_acceptable_macro_name(const QString& name)
{
    return macro_name_refusal(name) == name_refusal::none;
}

QString copy_base_name(const QString& name)
{
    // Only one suffix is cut: "Fire_03" gives "Fire", "Fire_01_02" gives "Fire_01", and "Fire_15"
    // stays whole because 15 is above max_copy_number.
    for (int k = 1; k <= max_copy_number; ++k) {
        const QString suffix = copy_name(QString(), k);
        if (name.endsWith(suffix))
            return name.left(name.size() - suffix.size());
    }
    return name;
}

QString copy_name(const QString& base, int k)
{
    return base + (k < 10 ? QStringLiteral("_0") : QStringLiteral("_")) + QString::number(k);
}

QByteArray macro_export_text(const std::array<QString, 8>& values)
{
    // The reader's rule, so the keys always name the values they stand beside
    // and an import takes the macro as the same kind.
    const bool key_macro = is_key_macro_type(values[5]);
    const auto& order = key_macro ? key_macro_export_order : text_macro_export_order;
    const auto& keys = key_macro ? key_macro_export_keys : text_macro_export_keys;
    QByteArray text("[Setting]\n");
    for (std::size_t line = 0; line < order.size(); ++line)
        text += QByteArray(keys[line]) + '=' + quoted_value(values[order[line]]) + '\n';
    return text;
}
