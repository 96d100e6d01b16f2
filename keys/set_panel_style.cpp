/*
 * Writes both style sheets into the caller's strings, replacing what they held. The button's sheet
 * is joined from pieces because the picture addresses and the font are known only at run time,
 * with one picture at rest and another while pressed.
 */
#include "keys/set_panel_style.h"

#include "app/globals.h"
#include "app/style_text.h"

void set_panel_style(QString& label_style, QString& button_style)
{
    label_style = style_text::white_label();
    button_style =
        QStringLiteral("QPushButton{border-image: ")
        + style_text::picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_out_204_910.472.png"))
        + QStringLiteral(";font-family:") + ui_font_family
        + QStringLiteral(";color:white;}QPushButton:pressed{border-image: ")
        + style_text::picture_url(QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.104.png"))
        + QStringLiteral(";font-family:") + ui_font_family
        + QStringLiteral(";color:white;}"
                         "QPushButton:hover:!pressed{color:red;background - color:#00BB9E;}");
}
