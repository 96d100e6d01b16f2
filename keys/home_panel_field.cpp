/*
 * Styles an input field with a picture and centres its text if it is a label or line edit.
 */
#include "keys/home_panel_field.h"

#include "app/globals.h"

#include <QLabel>
#include <QLineEdit>

void set_home_field_style(QWidget* field)
{
    // The path is appended directly, so application_folder must already end in a separator.
    field->setStyleSheet(QStringLiteral("border-image: url(\"") + application_folder
                         + QStringLiteral("Image/CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_18_774.597.png\");"
                                          "color:white; font-family: Arial Unicode MS;"));
    if (auto* label = qobject_cast<QLabel*>(field))
        label->setAlignment(Qt::AlignCenter);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignCenter);
}
