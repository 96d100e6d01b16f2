#include "keys/set_panel_style.h"

#include "app/globals.h"

namespace {

QString picture_url(const QString& picture)
{
    return QStringLiteral("url(\"") + application_folder + picture + QStringLiteral("\")");
}

} // namespace

void set_panel_style(QString& label_style, QString& button_style)
{
    label_style = QStringLiteral("color:white;  font-family:") + ui_font_family;
    button_style =
        QStringLiteral("QPushButton{border-image: ")
        + picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_out_204_910.472.png"))
        + QStringLiteral(";font-family:") + ui_font_family
        + QStringLiteral(";color:white;}QPushButton:pressed{border-image: ")
        + picture_url(QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.104.png"))
        + QStringLiteral(";font-family:") + ui_font_family
        + QStringLiteral(";color:white;}"
                         "QPushButton:hover:!pressed{color:red;background - color:#00BB9E;}");
}
