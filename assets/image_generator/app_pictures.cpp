#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The main window's own pictures: background, header band, word mark, the
// plug-in prompt's picture and the firmware page's button. One dark look with
// a red accent, as the tabs and pressed buttons use red.
namespace {

using namespace picture_kit;

const QColor backdrop(16, 17, 21);

// A fine grid of dots, darker than the surface it lies on.
void draw_dot_texture(QPainter& p, const QRect& area, int step)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 9));
    for (int y = area.top(); y < area.bottom(); y += step)
        for (int x = area.left() + ((y / step) % 2) * step / 2; x < area.right(); x += step)
            p.drawEllipse(QPointF(x, y), 0.8, 0.8);
}

QImage draw_background()
{
    QImage image = blank_picture(1200, 800);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), top_to_bottom(0, 800, QColor(22, 23, 28), backdrop));
    draw_dot_texture(p, QRect(0, 0, 1200, 800), 12);

    // A soft glow behind the content area.
    QRadialGradient glow(QPointF(700, 430), 620);
    glow.setColorAt(0.0, QColor(accent.red(), accent.green(), accent.blue(), 26));
    glow.setColorAt(1.0, Qt::transparent);
    p.fillRect(image.rect(), glow);

    // Panel behind the profile list and the bottom status strip.
    p.setPen(QPen(line_grey, 1));
    p.setBrush(panel_grey);
    p.drawRoundedRect(QRectF(14.5, 152.5, 207, 256), 6, 6);
    p.fillRect(QRect(0, 740, 1200, 60), QColor(12, 13, 16, 220));
    p.fillRect(QRect(0, 740, 1200, 1), line_grey);
    p.fillRect(QRect(0, 797, 1200, 3), accent);

    // Thin window outline, since the window has no frame of its own.
    p.setPen(QPen(line_grey, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 1199, 799));
    return image;
}

QImage draw_header_band()
{
    QImage image = blank_picture(1200, 110);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), top_to_bottom(0, 110, QColor(30, 32, 39), QColor(19, 20, 25)));
    // Slanted stripes toward the right, fading out.
    for (int i = 0; i < 9; ++i) {
        QPainterPath stripe;
        const qreal x = 820 + i * 40;
        stripe.moveTo(x, 0);
        stripe.lineTo(x + 24, 0);
        stripe.lineTo(x - 36, 110);
        stripe.lineTo(x - 60, 110);
        p.fillPath(stripe, QColor(255, 255, 255, 6 + i));
    }
    QLinearGradient edge(0, 0, 1200, 0);
    edge.setColorAt(0.0, accent);
    edge.setColorAt(0.6, accent.darker(160));
    edge.setColorAt(1.0, QColor(40, 10, 14));
    p.fillRect(QRect(0, 107, 1200, 3), edge);
    return image;
}

QImage draw_word_mark()
{
    QImage image = blank_picture(202, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(bold_font(22));
    p.setPen(title_white);
    p.drawText(QRectF(0, 0, 140, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Z9 ORE"));
    p.setFont(bold_font(10));
    p.setPen(accent);
    p.drawText(QRectF(104, 0, 98, 28), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("RGB KEYBOARD"));
    p.fillRect(QRect(0, 29, 202, 2), mark_glow(QPointF(0, 0), QPointF(202, 0)));
    return image;
}

// A keyboard cable's plug on its way up to the computer: an arrow over a
// plug with its cable trailing down.
QImage draw_plug_prompt()
{
    QImage image = blank_picture(82, 94);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor light(228, 231, 238);

    QPainterPath arrow;                                         // pointing up
    arrow.moveTo(41, 2);
    arrow.lineTo(54, 16);
    arrow.lineTo(46, 16);
    arrow.lineTo(46, 24);
    arrow.lineTo(36, 24);
    arrow.lineTo(36, 16);
    arrow.lineTo(28, 16);
    arrow.closeSubpath();
    p.fillPath(arrow, accent);

    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(QRectF(29, 31, 24, 14), 2, 2);           // metal shell
    p.setBrush(QColor(60, 63, 72));
    p.drawRoundedRect(QRectF(33, 35, 16, 5), 1, 1);            // contacts
    p.setBrush(top_to_bottom(45, 70, QColor(72, 76, 88), QColor(38, 40, 48)));
    p.drawRoundedRect(QRectF(25, 45, 32, 25), 5, 5);           // grip
    p.setBrush(accent);
    p.drawRect(QRectF(25, 55, 32, 3));                          // accent ring
    p.setPen(QPen(QColor(48, 51, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(41, 71), QPointF(41, 91));              // cable
    return image;
}

QImage draw_page_button()
{
    QImage image = blank_picture(96, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, 96, 22, top_to_bottom(0, 22, QColor(52, 20, 26), QColor(26, 10, 13)), accent, 4);
    return image;
}

} // namespace

void draw_app_pictures(const QString& image_folder)
{
    using picture_kit::save_picture;
    save_picture(draw_background(), image_folder, QStringLiteral("UI Design 2016_Keyboard_out_0.0.png"));
    save_picture(draw_header_band(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_0.27.png"));
    save_picture(draw_word_mark(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_972.75.png"));
    save_picture(draw_plug_prompt(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_1113_03.png"));
    save_picture(draw_page_button(), image_folder, QStringLiteral("UI-Design-2016_Keyboard_out_204_910.472.png"));
}
