/*
 * Draws each profile button by combining a shared face with its own line glyph, then adds the name
 * field's frame. A table in draw_profile_pictures pairs two file names with a glyph painter, and
 * the loop passes that painter through draw_button once per state. The painters set no pen or
 * brush: they rely on what draw_button sets before calling them.
 */
#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The profile panel's pictures: five small icon buttons (new, delete, copy,
// import, export), each drawn plain and pressed, and the frame of the
// profile name field.
namespace {

using namespace picture_kit;

// The glyphs use fixed coordinates around this size's centre, (16.5, 12.5), so changing the size
// here does not move or scale them.
constexpr int button_width = 33;
constexpr int button_height = 25;

QImage draw_button(const glyph_painter& draw_glyph, bool pressed)
{
    QImage image = blank_picture(button_width, button_height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_button_face(p, button_width, button_height, pressed);
    // Must follow draw_button_face, which leaves its own pen and brush on the painter. The empty
    // brush keeps the bin, sheets and tray as outlines over the face.
    p.setPen(QPen(glyph_white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    draw_glyph(p);
    return image;
}

void draw_plus(QPainter& p)
{
    p.drawLine(QPointF(16.5, 6.5), QPointF(16.5, 18.5));
    p.drawLine(QPointF(10.5, 12.5), QPointF(22.5, 12.5));
}

void draw_bin(QPainter& p)
{
    p.drawLine(QPointF(10.5, 7.5), QPointF(22.5, 7.5));
    p.drawLine(QPointF(14.5, 5.5), QPointF(18.5, 5.5));
    p.drawRect(QRectF(12.5, 8.5, 8, 11));
    p.drawLine(QPointF(15.5, 11), QPointF(15.5, 17));
    p.drawLine(QPointF(17.5, 11), QPointF(17.5, 17));
}

void draw_two_sheets(QPainter& p)
{
    p.drawRect(QRectF(10.5, 5.5, 8, 10));
    // Shifted by (4, 4) from the first sheet; with no fill, both outlines show where they overlap.
    p.drawRect(QRectF(14.5, 9.5, 8, 10));
}

// A tray with an arrow pointing into it (import) or out of it (export).
void draw_tray_arrow(QPainter& p, bool into)
{
    QPainterPath tray;
    tray.moveTo(9.5, 14.5);
    tray.lineTo(9.5, 19.5);
    tray.lineTo(23.5, 19.5);
    tray.lineTo(23.5, 14.5);
    p.drawPath(tray);
    p.drawLine(QPointF(16.5, 4.5), QPointF(16.5, 15.5));
    // The shaft is the same both ways and only the head moves. For import the tip is at 15.5 with
    // its barbs back at 11.5, below the tray's rim at 14.5; for export the tip is at 4.5 and the
    // barbs at 8.5.
    const qreal tip = into ? 15.5 : 4.5;
    const qreal back = into ? 11.5 : 8.5;
    p.drawLine(QPointF(13, back), QPointF(16.5, tip));
    p.drawLine(QPointF(20, back), QPointF(16.5, tip));
}

} // namespace

void draw_profile_pictures(const QString& image_folder)
{
    using namespace picture_kit;
    const struct {
        const char* normal;
        const char* pressed;
        glyph_painter glyph;
    } buttons[] = {
        { "UI-Design-2016_Keyboard_1121_116_39.204.png", "UI-Design-2016_Keyboard_1121_116R_39.204.png", draw_plus },
        { "UI-Design-2016_Keyboard_1121_118_75.204.png", "UI-Design-2016_Keyboard_1121_118R_75.204.png", draw_bin },
        { "UI-Design-2016_Keyboard_out_80_62.205.png", "UI-Design-2016_Keyboard_out_80_R62.205.png", draw_two_sheets },
        { "UI-Design-2016_Keyboard_out_82_108.205.png", "UI-Design-2016_Keyboard_out_82_R108.205.png",
          [](QPainter& p) { draw_tray_arrow(p, true); } },
        { "UI-Design-2016_Keyboard_out_84_154.205.png", "UI-Design-2016_Keyboard_out_84_R154.205.png",
          [](QPainter& p) { draw_tray_arrow(p, false); } },
    };
    for (const auto& button : buttons) {
        // Capturing `button` by reference works because save_both_states calls the function before
        // it returns, while the table still exists.
        save_both_states([&button](bool pressed) { return draw_button(button.glyph, pressed); }, image_folder,
                         QLatin1String(button.normal), QLatin1String(button.pressed));
    }
    save_picture(draw_underlined_field(176, 24), image_folder,
                 QStringLiteral("CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_18_774.597.png"));
}
