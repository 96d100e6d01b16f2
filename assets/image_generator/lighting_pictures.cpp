#include "pictures.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

// The effect settings page's own pictures: the divider between its halves,
// the APPLY and LED RESET face, the colour editor's edits, the stop bar's
// handle and the palette wheel the colour editor reads its colours from.
namespace {

const QColor field(22, 23, 28);
const QColor accent(214, 32, 48);
const QColor line_grey(58, 61, 70);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A thin vertical rule that fades out at both ends.
QImage draw_divider()
{
    QImage image = blank(2, 305);
    QPainter p(&image);
    QLinearGradient fade(0, 0, 0, 305);
    fade.setColorAt(0.0, Qt::transparent);
    fade.setColorAt(0.15, line_grey);
    fade.setColorAt(0.85, line_grey);
    fade.setColorAt(1.0, Qt::transparent);
    p.fillRect(image.rect(), fade);
    return image;
}

// APPLY and LED RESET: a red-edged button face a shade brighter than the
// page buttons, since they act on the keyboard.
QImage draw_effect_button()
{
    QImage image = blank(96, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 22);
    face.setColorAt(0.0, QColor(150, 24, 36));
    face.setColorAt(1.0, QColor(82, 12, 20));
    p.setBrush(face);
    p.setPen(QPen(accent.lighter(130), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 95, 21), 4, 4);
    return image;
}

// A dark text field with a coloured mark on its left edge.
QImage draw_edit_field(int width, int height, const QColor& mark)
{
    QImage image = blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(field);
    p.setPen(QPen(line_grey, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    if (mark.isValid())
        p.fillRect(QRectF(2, 4, 2, height - 8), mark);
    return image;
}

// The stop bar's handle: a small hollow ring that stays out of the gradient's way.
QImage draw_bar_handle()
{
    QImage image = blank(20, 20);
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
    const QString folder = image_folder + QLatin1Char('/');
    QDir().mkpath(folder + QStringLiteral("eff"));
    draw_divider().save(folder + QStringLiteral("UI-Design-2016_Keyboard_1202_03_718.408.png"));
    draw_effect_button().save(folder + QStringLiteral("eff/UI-Design-2016_Keyboard_out2_132_373.641.png"));
    draw_edit_field(42, 21, QColor(230, 40, 50)).save(folder + QStringLiteral("UI-Design-2016_Keyboard_out_267_1022.523.png"));
    draw_edit_field(42, 21, QColor(40, 200, 80)).save(folder + QStringLiteral("UI-Design-2016_Keyboard_out_295_1022.549.png"));
    draw_edit_field(42, 21, QColor(50, 110, 240)).save(folder + QStringLiteral("UI-Design-2016_Keyboard_out_323_1022.575.png"));
    draw_edit_field(96, 22, QColor()).save(folder + QStringLiteral("UI-Design-2016_Keyboard_out_206_1014.472.png"));
    draw_bar_handle().save(folder + QStringLiteral("bar_bright.png"));
    draw_palette().save(folder + QStringLiteral("palette.png"));
}
