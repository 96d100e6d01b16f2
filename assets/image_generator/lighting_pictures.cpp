#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// The effect settings page's own pictures (the divider between its halves is
// the key-assignment page's): the APPLY and LED RESET face, the colour editor's edits, the stop bar's
// handle and the palette wheel the colour editor reads its colours from.
namespace {

using namespace picture_kit;

const QColor field(22, 23, 28);

// APPLY and LED RESET: a red-edged button face a shade brighter than the
// page buttons, since they act on the keyboard.
QImage draw_effect_button()
{
    QImage image = blank_picture(96, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, 96, 22, top_to_bottom(0, 22, QColor(150, 24, 36), QColor(82, 12, 20)), accent.lighter(130), 4);
    return image;
}

// A dark text field with a coloured mark on its left edge.
QImage draw_edit_field(int width, int height, const QColor& mark)
{
    QImage image = blank_picture(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, width, height, field, line_grey, 3);
    if (mark.isValid())
        p.fillRect(QRectF(2, 4, 2, height - 8), mark);
    return image;
}

// The stop bar's handle: a small hollow ring that stays out of the gradient's way.
QImage draw_bar_handle()
{
    QImage image = blank_picture(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 232, 238, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(6, 6, 8, 8));
    return image;
}

// The colour wheel, computed pixel by pixel so that every build draws the
// same picture: the hue turns with the angle, the saturation grows from
// white in the centre to the full colour at the rim. Outside the wheel the
// picture is transparent black.
QImage draw_palette()
{
    constexpr int size = 140;
    constexpr double centre = (size - 1) / 2.0;
    constexpr double radius = size / 2.0 - 1.0;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            const double dy = centre - y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance > radius)
                continue;
            double hue = std::atan2(dy, dx) / (2.0 * M_PI);
            if (hue < 0)
                hue += 1.0;
            const int h = int(std::lround(hue * 359.0));
            const int s = int(std::lround(distance / radius * 255.0));
            image.setPixelColor(x, y, QColor::fromHsv(h % 360, s, 255));
        }
    }
    return image;
}

} // namespace

void draw_lighting_pictures(const QString& image_folder)
{
    using picture_kit::save_picture;
    const QString& f = image_folder;
    save_picture(draw_effect_button(), f, QStringLiteral("eff/UI-Design-2016_Keyboard_out2_132_373.641.png"));
    save_picture(draw_edit_field(42, 21, QColor(230, 40, 50)), f, QStringLiteral("UI-Design-2016_Keyboard_out_267_1022.523.png"));
    save_picture(draw_edit_field(42, 21, QColor(40, 200, 80)), f, QStringLiteral("UI-Design-2016_Keyboard_out_295_1022.549.png"));
    save_picture(draw_edit_field(42, 21, QColor(50, 110, 240)), f, QStringLiteral("UI-Design-2016_Keyboard_out_323_1022.575.png"));
    save_picture(draw_edit_field(96, 22, QColor()), f, QStringLiteral("UI-Design-2016_Keyboard_out_206_1014.472.png"));
    save_picture(draw_bar_handle(), f, QStringLiteral("bar_bright.png"));
    save_picture(draw_palette(), f, QStringLiteral("palette.png"));
}
