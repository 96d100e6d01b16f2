#include "pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The main window's own pictures: background, header band, word mark, the
// plug-in prompt's picture and the firmware page's button. One dark look with
// a red accent, as the tabs and pressed buttons use red.
namespace {

const QColor backdrop(16, 17, 21);
const QColor panel(27, 29, 35);
const QColor accent(214, 32, 48);
const QColor line_grey(58, 61, 70);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont bold_font(int pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixel_size);
    return font;
}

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
    QImage image = blank(1200, 800);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fall(0, 0, 0, 800);
    fall.setColorAt(0.0, QColor(22, 23, 28));
    fall.setColorAt(1.0, backdrop);
    p.fillRect(image.rect(), fall);
    draw_dot_texture(p, QRect(0, 0, 1200, 800), 12);

    // A soft glow behind the content area.
    QRadialGradient glow(QPointF(700, 430), 620);
    glow.setColorAt(0.0, QColor(accent.red(), accent.green(), accent.blue(), 26));
    glow.setColorAt(1.0, Qt::transparent);
    p.fillRect(image.rect(), glow);

    // Panel behind the profile list and the bottom status strip.
    p.setPen(QPen(line_grey, 1));
    p.setBrush(panel);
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
    QImage image = blank(1200, 110);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 110);
    band.setColorAt(0.0, QColor(30, 32, 39));
    band.setColorAt(1.0, QColor(19, 20, 25));
    p.fillRect(image.rect(), band);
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
    QImage image = blank(202, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(bold_font(22));
    p.setPen(QColor(236, 238, 244));
    p.drawText(QRectF(0, 0, 140, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Z9 ORE"));
    p.setFont(bold_font(10));
    p.setPen(accent);
    p.drawText(QRectF(104, 0, 98, 28), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("RGB KEYBOARD"));
    QLinearGradient rainbow(0, 0, 202, 0);
    rainbow.setColorAt(0.0, QColor(255, 40, 90));
    rainbow.setColorAt(0.5, QColor(40, 220, 160));
    rainbow.setColorAt(1.0, QColor(60, 110, 255));
    p.fillRect(QRect(0, 29, 202, 2), rainbow);
    return image;
}

// A keyboard cable's plug on its way up to the computer: an arrow over a
// plug with its cable trailing down.
QImage draw_plug_prompt()
{
    QImage image = blank(82, 94);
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
    QLinearGradient grip(0, 45, 0, 70);
    grip.setColorAt(0.0, QColor(72, 76, 88));
    grip.setColorAt(1.0, QColor(38, 40, 48));
    p.setBrush(grip);
    p.drawRoundedRect(QRectF(25, 45, 32, 25), 5, 5);           // grip
    p.setBrush(accent);
    p.drawRect(QRectF(25, 55, 32, 3));                          // accent ring
    p.setPen(QPen(QColor(48, 51, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(41, 71), QPointF(41, 91));              // cable
    return image;
}

QImage draw_page_button()
{
    QImage image = blank(96, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 22);
    face.setColorAt(0.0, QColor(52, 20, 26));
    face.setColorAt(1.0, QColor(26, 10, 13));
    p.setBrush(face);
    p.setPen(QPen(accent, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 95, 21), 4, 4);
    return image;
}

} // namespace

void draw_app_pictures(const QString& image_folder)
{
    const QString folder = image_folder + QLatin1Char('/');
    draw_background().save(folder + QStringLiteral("UI Design 2016_Keyboard_out_0.0.png"));
    draw_header_band().save(folder + QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_0.27.png"));
    draw_word_mark().save(folder + QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_972.75.png"));
    draw_plug_prompt().save(folder + QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_1113_03.png"));
    draw_page_button().save(folder + QStringLiteral("UI-Design-2016_Keyboard_out_204_910.472.png"));
}
