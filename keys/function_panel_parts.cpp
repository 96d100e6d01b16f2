#include "keys/function_panel_parts.h"

#include "keys/function_list.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcFunctionPanels, "z9.keys", QtInfoMsg)

namespace {

void set_pixel_size(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

namespace function_panel_parts {

void set_panel_background(QWidget* panel, const QRect& geometry)
{
    panel->setStyleSheet(QStringLiteral("QWidget{background-color: rgb(15, 15, 15);}"));
    panel->setGeometry(geometry);
}

QLabel* add_caption(QWidget* panel, const char* name, const QString& style, const QRect& place)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setStyleSheet(style);
    // The rows are 11 to 15 pixels high: a 9-pixel font shows a caption whole,
    // the accents over capitals (ASIGNACIÓN) included.
    set_pixel_size(label, 9);
    return label;
}

eliding_combo* add_list(QWidget* panel, const char* name, const QRect& place)
{
    auto* list = new eliding_combo(panel);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    // Small enough that the longest captions fit the list's width.
    set_pixel_size(list, 12);
    // A fixed family, not the UI font, as on the page's kind list.
    list->setStyleSheet(
        QStringLiteral("background-color: rgb(38,38,38); color:white; "
                       "border: 1px rgb(132,132,132); font-family: Arial Unicode MS"));
    return list;
}

void add_captions(QComboBox* list, const function_list& items, const char* context)
{
    QStringList captions;
    for (const function_entry& entry : items.entries)
        captions << QCoreApplication::translate(context, entry.caption);
    list->addItems(captions);
}

} // namespace function_panel_parts
