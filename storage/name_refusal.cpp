#include "storage/name_refusal.h"

#include "storage/ini_values.h"

#include <QCoreApplication>

#include <algorithm>

QString name_refusal_text(name_refusal why, const QString& current, const QString& wanted, const QString& forbidden)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("name_refusal", source); };
    switch (why) {
    case name_refusal::none:
    // What the file system refused each caller tells with what it was
    // renaming and why the file system would not.
    case name_refusal::failed:
        return QString();
    case name_refusal::empty:
        return text("A name cannot be empty, \".\" or \"..\".");
    case name_refusal::characters: {
        // Each character in brackets of its own, so that "." and "," read as
        // forbidden, not as the end of the sentence or a separator, and a
        // forbidden quotation mark is not taken for quoting.
        QStringList shown;
        for (const QChar ch : forbidden)
            shown.append(QLatin1Char('[') + QString(ch) + QLatin1Char(']'));
        return text("A name cannot contain any of these characters: %1").arg(shown.join(QLatin1Char(' ')));
    }
    case name_refusal::reserved:
        return text("The name \"%1\" is kept for the program's own use. Please choose another name.").arg(wanted);
    case name_refusal::taken:
        return text("\"%1\" exists already. Please choose another name.").arg(wanted);
    case name_refusal::fixed:
        return text("\"%1\" cannot be renamed.").arg(current);
    }
    return QString();
}

name_refusal path_name_refusal(const QString& name, const QString& forbidden)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return name_refusal::empty;
    const bool forbidden_character = std::any_of(name.cbegin(), name.cend(), [&forbidden](QChar ch) {
        return forbidden.contains(ch);
    });
    if (!is_safe_path_name(name) || forbidden_character)
        return name_refusal::characters;
    return name_refusal::none;
}
