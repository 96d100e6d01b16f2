#include "pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A rounded key cap lit by a three-colour glow: the program's mark.
QImage draw_mark(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    QLinearGradient glow(0, 0, s, s);
    glow.setColorAt(0.0, QColor(255, 40, 90));
    glow.setColorAt(0.5, QColor(40, 220, 160));
    glow.setColorAt(1.0, QColor(60, 110, 255));
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0.04 * s, 0.04 * s, 0.92 * s, 0.92 * s), 0.2 * s, 0.2 * s);
    p.fillPath(outer, glow);

    QPainterPath cap;
    cap.addRoundedRect(QRectF(0.16 * s, 0.16 * s, 0.68 * s, 0.68 * s), 0.12 * s, 0.12 * s);
    p.fillPath(cap, QColor(24, 26, 32));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, int(0.34 * s)));
    p.setFont(font);
    p.setPen(QColor(235, 240, 250));
    p.drawText(QRectF(0.16 * s, 0.16 * s, 0.68 * s, 0.68 * s), Qt::AlignCenter, QStringLiteral("Z9"));
    return image;
}

} // namespace

void draw_program_icons(const QString& image_folder)
{
    draw_mark(256).save(image_folder + QStringLiteral("/CMS.ico"), "ICO");
    draw_mark(256).save(image_folder + QStringLiteral("/CMS.png"), "PNG");
}
