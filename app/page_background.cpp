/*
 * Blackens a widget through its palette.
 */
#include "page_background.h"

#include <QPalette>
#include <QWidget>

void fill_black_background(QWidget* page)
{
    QPalette palette;
    palette.setBrush(QPalette::Window, Qt::black);
    page->setPalette(palette);
    // A child widget paints its Window brush only with this set.
    page->setAutoFillBackground(true);
}
