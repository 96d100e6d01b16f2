/*
 * Compares whole sheet texts, so even a whitespace difference restyles the widget.
 */
#include "lighting/effects/restyle.h"

#include <QString>
#include <QWidget>

void restyle(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
