#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The title bar's five buttons (plain and pressed), the tab bar's selected-tab
// faces and logo, and the settings page's two web buttons. The same dark look
// with the red accent as the window's own pictures: red marks what is chosen
// or pressed.
namespace {

using namespace picture_kit;

const QColor glyph_light(214, 218, 228);
const QColor tab_face_top(46, 20, 25);
const QColor tab_face_bottom(24, 12, 15);

// ---- title bar: 32 x 33 round buttons with a line glyph ---------------------

QImage draw_title_button(const glyph_painter& draw_glyph, bool pressed)
{
    QImage image = blank_picture(32, 33);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16.5);
    p.setPen(QPen(pressed ? accent.lighter(125) : line_grey, 1.2));
    p.setBrush(pressed ? accent : QColor(30, 32, 39, 235));
    p.drawEllipse(centre, 13.5, 13.5);
    p.setPen(QPen(pressed ? Qt::white : glyph_light, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.translate(centre);
    draw_glyph(p);
    return image;
}

// An almost closed circle with an arrow head at its open end.
void draw_reset(QPainter& p)
{
    p.drawArc(QRectF(-6.5, -6.5, 13, 13), 110 * 16, 290 * 16);
    const QPointF tip(qCos(qDegreesToRadians(110.0)) * 6.5, -qSin(qDegreesToRadians(110.0)) * 6.5);
    p.drawLine(tip, tip + QPointF(4.2, -1.2));
    p.drawLine(tip, tip + QPointF(1.0, 4.2));
}

// A headset: the band over the head, two ear cups and the microphone arm.
void draw_headset(QPainter& p)
{
    p.drawArc(QRectF(-7, -7.5, 14, 14), 0, 180 * 16);
    p.drawRoundedRect(QRectF(-8.5, -1.5, 3.5, 6), 1, 1);
    p.drawRoundedRect(QRectF(5, -1.5, 3.5, 6), 1, 1);
    QPainterPath arm;
    arm.moveTo(6.75, 4.5);
    arm.quadTo(6.5, 8, 1.5, 8);
    p.drawPath(arm);
}

// An "i" in a ring.
void draw_information(QPainter& p)
{
    p.drawEllipse(QPointF(0, 0), 7.5, 7.5);
    p.drawLine(QPointF(0, -1), QPointF(0, 4));
    p.drawPoint(QPointF(0, -4));
}

void draw_cross(QPainter& p)
{
    p.drawLine(QPointF(-5, -5), QPointF(5, 5));
    p.drawLine(QPointF(-5, 5), QPointF(5, -5));
}

// A cog with eight teeth around a hole.
void draw_gear(QPainter& p)
{
    QPainterPath cog;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal start = i * 360.0 / (teeth * 2) - 11.25;
        const qreal radius = (i % 2 == 0) ? 8.0 : 6.0;
        for (qreal a : {start, start + 22.5}) {
            const QPointF point(qCos(qDegreesToRadians(a)) * radius, qSin(qDegreesToRadians(a)) * radius);
            if (cog.elementCount() == 0)
                cog.moveTo(point);
            else
                cog.lineTo(point);
        }
    }
    cog.closeSubpath();
    p.drawPath(cog);
    p.drawEllipse(QPointF(0, 0), 2.6, 2.6);
}

// ---- tab bar ----------------------------------------------------------------

// The face under a selected tab's red text: a dark red glow rising from a red
// line along the bottom edge.
QImage draw_section_tab()
{
    QImage image = blank_picture(103, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor clear(tab_face_top.red(), tab_face_top.green(), tab_face_top.blue(), 0);
    p.fillRect(QRectF(0, 0, 103, 24), top_to_bottom(0, 24, clear, tab_face_top));
    p.fillRect(QRectF(0, 21, 103, 3), accent);
    return image;
}

// A selected profile: a rounded frame drawn in red.
QImage draw_profile_tab()
{
    QImage image = blank_picture(103, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, 103, 24, top_to_bottom(0, 24, tab_face_top, tab_face_bottom), accent, 11.5);
    return image;
}

// A selected page: a thin underline with a small notch pointing down at the
// page below.
QImage draw_page_tab()
{
    QImage image = blank_picture(103, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(4, 20, 95, 1.5), accent);
    QPainterPath notch;
    notch.moveTo(46, 20);
    notch.lineTo(57, 20);
    notch.lineTo(51.5, 24);
    notch.closeSubpath();
    p.fillPath(notch, accent);
    return image;
}

// The logo beside the tabs: a hexagon ring around "Z9" with a red glow.
QImage draw_logo()
{
    QImage image = blank_picture(75, 75);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(37.5, 37.5), 37);
    glow.setColorAt(0.0, QColor(accent.red(), accent.green(), accent.blue(), 70));
    glow.setColorAt(1.0, Qt::transparent);
    p.fillRect(image.rect(), glow);

    QPainterPath hexagon;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = qDegreesToRadians(60.0 * i - 90.0);
        const QPointF corner(37.5 + qCos(angle) * 30, 37.5 + qSin(angle) * 30);
        if (i == 0)
            hexagon.moveTo(corner);
        else
            hexagon.lineTo(corner);
    }
    hexagon.closeSubpath();
    p.setBrush(QColor(22, 23, 28, 230));
    p.setPen(QPen(accent, 2.5));
    p.drawPath(hexagon);
    p.setFont(bold_font(22));
    p.setPen(title_white);
    p.drawText(QRectF(0, 0, 75, 75), Qt::AlignCenter, QStringLiteral("Z9"));
    return image;
}

// ---- settings page: 142 x 35 web buttons ------------------------------------

QImage draw_web_button(const glyph_painter& draw_glyph, const QString& caption)
{
    QImage image = blank_picture(142, 35);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), top_to_bottom(0, 35, QColor(38, 41, 49), panel_grey));
    p.fillRect(QRectF(0, 0, 3, 35), accent);

    p.save();
    p.translate(22, 17.5);
    p.setPen(QPen(glyph_light, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    draw_glyph(p);
    p.restore();

    p.setFont(bold_font(12));
    p.setPen(title_white);
    p.drawText(QRectF(38, 0, 100, 35), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return image;
}

// A globe: outline, equator and one meridian.
void draw_globe(QPainter& p)
{
    p.drawEllipse(QPointF(0, 0), 9, 9);
    p.drawEllipse(QPointF(0, 0), 4, 9);
    p.drawLine(QPointF(-9, 0), QPointF(9, 0));
}

// Three joined dots, the usual sign for sharing.
void draw_share(QPainter& p)
{
    const QPointF left(-6, 0), top(6, -6), bottom(6, 6);
    p.drawLine(left, top);
    p.drawLine(left, bottom);
    p.setBrush(glyph_light);
    for (const QPointF& dot : {left, top, bottom})
        p.drawEllipse(dot, 2.6, 2.6);
}

} // namespace

void draw_shell_pictures(const QString& image_folder)
{
    using namespace picture_kit;
    const struct {
        const char* normal;
        const char* pressed;
        glyph_painter glyph;
    } title_buttons[] = {
        { "UI-Design-2016_Keyboard_out_03_W985.16.png", "UI-Design-2016_Keyboard_out_03_R985.16.png", draw_reset },
        { "UI-Design-2016_Keyboard_out_05_W1023.16.png", "UI-Design-2016_Keyboard_out_05_R1023.16.png", draw_headset },
        { "UI-Design-2016_Keyboard_out_07_W1063.16.png", "UI-Design-2016_Keyboard_out_07_R1063.16.png",
          draw_information },
        { "UI-Design-2016_Keyboard_out_09_W1102.16.png", "UI-Design-2016_Keyboard_out_09_R1102.16.png", draw_cross },
        { "UI-Design-2016_Keyboard_out_11_W1141.16.png", "UI-Design-2016_Keyboard_out_11_R1141.16.png", draw_gear },
    };
    for (const auto& button : title_buttons) {
        save_both_states([&button](bool pressed) { return draw_title_button(button.glyph, pressed); },
                         image_folder, QLatin1String(button.normal), QLatin1String(button.pressed));
    }

    save_picture(draw_section_tab(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_32.32.png"));
    save_picture(draw_profile_tab(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.67.png"));
    save_picture(draw_page_tab(), image_folder, QStringLiteral("UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.104.png"));
    save_picture(draw_logo(), image_folder, QStringLiteral("UI-Design-2016_Keyboard_out_458on_26.709.png"));

    save_picture(draw_web_button(draw_globe, QStringLiteral("CORVANE")), image_folder, QStringLiteral("zqeLogoA.png"));
    save_picture(draw_web_button(draw_share, QStringLiteral("SOCIAL")), image_folder, QStringLiteral("facebook.png"));
}
