/*
 * Paints the program's mark once at 256 pixels and saves that one image both as an icon and as a
 * PNG. The shapes are fractions of the size, so the mark keeps its proportions at other sizes.
 */
#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A rounded key cap lit by a three-colour glow: the program's mark.
QImage draw_mark(int size)
{
    QImage image = picture_kit::blank_picture(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0.04 * s, 0.04 * s, 0.92 * s, 0.92 * s), 0.2 * s, 0.2 * s);
    p.fillPath(outer, picture_kit::mark_glow(QPointF(0, 0), QPointF(s, s)));

    QPainterPath cap;
    // Inset by 0.16 against the outer 0.04, which leaves a glow band of 0.12 × size, about 31
    // pixels at 256.
    cap.addRoundedRect(QRectF(0.16 * s, 0.16 * s, 0.68 * s, 0.68 * s), 0.12 * s, 0.12 * s);
    p.fillPath(cap, QColor(24, 26, 32));

    // Gives 87 pixels at size 256; the minimum of 6 takes over below size 18.
    p.setFont(picture_kit::bold_font(qMax(6, int(0.34 * s))));
    p.setPen(QColor(235, 240, 250));
    p.drawText(QRectF(0.16 * s, 0.16 * s, 0.68 * s, 0.68 * s), Qt::AlignCenter, QStringLiteral("Z9"));
    return image;
}

} // namespace

void draw_program_icons(const QString& image_folder)
{
    const QImage mark = draw_mark(256);
    picture_kit::save_picture(mark, image_folder, QStringLiteral("CMS.ico"), "ICO");
    picture_kit::save_picture(mark, image_folder, QStringLiteral("CMS.png"), "PNG");
}
