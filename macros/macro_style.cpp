#include "macros/macro_style.h"

#include "app/globals.h"
#include "app/style_text.h"

#include <QWidget>

namespace {

QString caption_colour(button_look look)
{
    switch (look) {
    case button_look::acts:
        return QStringLiteral("rgb(255,255,255)");
    case button_look::dimmed:
        return QStringLiteral("rgba(255,255,255,50)");
    case button_look::active:
        return QStringLiteral("rgb(255,0,0)");
    }
    return QString();
}

} // namespace

void set_black_background(QWidget* view)
{
    view->setStyleSheet(QStringLiteral("QWidget{background-color: rgb(0, 0, 0);}"));
    view->setAttribute(Qt::WA_StyledBackground);
}

QString macro_button_style(button_look look)
{
    const QString caption = QStringLiteral("; color:") + caption_colour(look) + QStringLiteral("; font-size:11px; font-family:")
                            + ui_font_family + QStringLiteral(";}");
    // A button that cannot be clicked (RECORD with no macro open, the file
    // buttons during a take) shows its caption dimmed whatever look it has.
    return QStringLiteral("QPushButton{border-image: ") + style_text::picture_url(QStringLiteral("Image/macro/macro_button.png"))
           + caption + QStringLiteral("QPushButton:pressed{border-image: ")
           + style_text::picture_url(QStringLiteral("Image/macro/macro_button_pressed.png")) + caption
           + QStringLiteral("QPushButton:disabled{color:") + caption_colour(button_look::dimmed) + QStringLiteral(";}");
}
