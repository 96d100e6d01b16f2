#include "pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

// The effect settings panels' pictures: the lit and unlit option button and
// the Celsius/Fahrenheit toggle of the temperature panel, in the program's
// dark look with its red accent.
namespace {

const QColor accent(214, 32, 48);
const QColor ring(84, 88, 100);
const QColor well(30, 32, 38);
const QColor glyph(236, 238, 242);
const QColor dim_glyph(120, 124, 134);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A round 20 × 20 option button: an empty well, or a red dot glowing in it.
QImage draw_option_button(bool lit)
{
    QImage image = blank(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lit ? accent.lighter(130) : ring, 1.5));
    p.setBrush(well);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    if (lit) {
        QRadialGradient glow(QPointF(10, 10), 7);
        glow.setColorAt(0.0, accent.lighter(150));
        glow.setColorAt(0.6, accent);
        glow.setColorAt(1.0, accent.darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(4.5, 4.5, 11, 11));
    }
    return image;
}

// A 52 × 20 switch with "°C" on the left and "°F" on the right half; the
// chosen unit's half is red.
QImage draw_unit_toggle(bool fahrenheit)
{
    QImage image = blank(52, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, 1));
    p.setBrush(well);
    p.drawRoundedRect(QRectF(0.5, 0.5, 51, 19), 9.5, 9.5);
    const QRectF chosen = fahrenheit ? QRectF(26.5, 2.5, 23, 15) : QRectF(2.5, 2.5, 23, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(chosen, 7.5, 7.5);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(fahrenheit ? dim_glyph : glyph);
    p.drawText(QRectF(2.5, 2.5, 23, 15), Qt::AlignCenter, QStringLiteral("\u00B0C"));
    p.setPen(fahrenheit ? glyph : dim_glyph);
    p.drawText(QRectF(26.5, 2.5, 23, 15), Qt::AlignCenter, QStringLiteral("\u00B0F"));
    return image;
}

} // namespace

void draw_panel_pictures(const QString& image_folder)
{
    const QString folder = image_folder + QLatin1Char('/');
    const QString buttons = folder + QStringLiteral("eff/fully_lighted/");
    QDir().mkpath(buttons);
    draw_option_button(true).save(buttons + QStringLiteral("UI-Design-2016_Keyboard_out on_573.490.png"));
    draw_option_button(false).save(buttons + QStringLiteral("UI-Design-2016_Keyboard_out off_573.490.png"));
    draw_unit_toggle(false).save(folder + QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_316.469.png"));
    draw_unit_toggle(true).save(folder + QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_2_316.469.png"));
}
