/*
 * Assembles style sheet strings from the global folder and font, read anew on each call.
 */
#include "style_text.h"

#include "app/globals.h"

namespace style_text {

QString white_label()
{
    return QStringLiteral("color:white;  font-family:") + ui_font_family;
}

QString picture_url(const QString& picture)
{
    // Folder and picture are joined with no separator, so one of them must supply the slash.
    return QStringLiteral("url(\"") + application_folder + picture + QStringLiteral("\")");
}

QString picture_button(const QString& picture)
{
    // Both states use the same picture; only the text colour changes.
    return QStringLiteral("QPushButton{border-image: ") + picture_url(picture)
           + QStringLiteral("; color:white; font-family:") + ui_font_family
           + QStringLiteral(";}QPushButton:pressed{border-image: ") + picture_url(picture)
           + QStringLiteral(";font-family: ") + ui_font_family + QStringLiteral("; color:red;}");
}

} // namespace style_text
