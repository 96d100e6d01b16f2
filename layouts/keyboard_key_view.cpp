/*
 * Holds a colour and a painted size and fills that rectangle from the widget's own corner; the
 * setters only store, so a change shows with the next repaint.
 */
#include "layouts/keyboard_key_view.h"

#include <QPainter>

keyboard_key_view::keyboard_key_view(QWidget* parent)
    : QWidget(parent)
{
}

void keyboard_key_view::set_color(int red, int green, int blue)
{
    r = red;
    g = green;
    b = blue;
}

void keyboard_key_view::set_key_size(int w, int h)
{
    paint_w = w;
    paint_h = h;
}

QColor keyboard_key_view::color() const
{
    return QColor(r, g, b);
}

void keyboard_key_view::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(QColor(r, g, b, 255));
    painter.drawRect(paint_x, paint_y, paint_w, paint_h);
}
