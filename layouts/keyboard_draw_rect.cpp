/*
 * Keeps one rectangle and strokes it as a white dash-dotted outline on a see-through background;
 * change_draw_rect() stores the values and schedules the repaint that reads them back through
 * band().
 */
#include "layouts/keyboard_draw_rect.h"

#include "layouts/picture_log.h"

#include <QPainter>

keyboard_draw_rect::keyboard_draw_rect(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 800, 290);
    setAutoFillBackground(true);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, 0)));
    setPalette(transparent);
}

void keyboard_draw_rect::change_draw_rect(int x, int y, int w, int h)
{
    qCDebug(lcPicture) << "change_draw_rect()";
    rect_x = x;
    rect_y = y;
    rect_w = w;
    rect_h = h;
    update();
}

QRect keyboard_draw_rect::band() const
{
    return QRect(rect_x, rect_y, rect_w, rect_h);
}

void keyboard_draw_rect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(Qt::white), 2, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The stored size may be negative, and normalized() swaps the edges so that a drag left or
    // upward is outlined too.
    painter.drawRect(band().normalized());
}
