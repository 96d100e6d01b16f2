#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

// The effect settings panels' pictures: the lit and unlit option button and
// the Celsius/Fahrenheit toggle of the temperature panel, in the program's
// dark look with its red accent.
namespace {

using namespace picture_kit;

const QColor dim_glyph(120, 124, 134);

// A round 20 × 20 option button: an empty well, or a red dot glowing in it.
QImage draw_option_button(bool lit)
{
    QImage image = blank_picture(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lit ? accent.lighter(130) : edge_grey, 1.5));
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
    QImage image = blank_picture(52, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, 52, 20, well, edge_grey, 9.5);
    const QRectF chosen = fahrenheit ? QRectF(26.5, 2.5, 23, 15) : QRectF(2.5, 2.5, 23, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(chosen, 7.5, 7.5);

    p.setFont(bold_font(10));
    p.setPen(fahrenheit ? dim_glyph : glyph_white);
    p.drawText(QRectF(2.5, 2.5, 23, 15), Qt::AlignCenter, QStringLiteral("\u00B0C"));
    p.setPen(fahrenheit ? glyph_white : dim_glyph);
    p.drawText(QRectF(26.5, 2.5, 23, 15), Qt::AlignCenter, QStringLiteral("\u00B0F"));
    return image;
}

} // namespace

void draw_panel_pictures(const QString& image_folder)
{
    using picture_kit::save_both_states;
    save_both_states(draw_option_button, image_folder,
                     QStringLiteral("eff/fully_lighted/UI-Design-2016_Keyboard_out off_573.490.png"),
                     QStringLiteral("eff/fully_lighted/UI-Design-2016_Keyboard_out on_573.490.png"));
    save_both_states(draw_unit_toggle, image_folder,
                     QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_316.469.png"),
                     QStringLiteral("UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_2_316.469.png"));
}
