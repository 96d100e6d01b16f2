#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// The key-assignment page's pictures: the thin divider between the page's
// controls and its panels (the effect settings page shows it too), and the key-cap frame behind the selected key's
// caption.
namespace {

QImage draw_divider()
{
    QImage image = picture_kit::blank_picture(2, 220);
    QPainter p(&image);
    QLinearGradient fade(0, 0, 0, image.height());
    fade.setColorAt(0.0, QColor(70, 70, 76, 0));
    fade.setColorAt(0.5, QColor(110, 110, 118));
    fade.setColorAt(1.0, QColor(70, 70, 76, 0));
    p.fillRect(image.rect(), fade);
    return image;
}

QImage draw_key_cap()
{
    QImage image = picture_kit::blank_picture(60, 65);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 98, 108), 1.5));
    p.setBrush(QColor(34, 35, 40));
    p.drawRoundedRect(QRectF(1, 1, 58, 63), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(48, 50, 57));
    p.drawRoundedRect(QRectF(7, 6, 46, 46), 4, 4);
    return image;
}

} // namespace

void draw_keys_pictures(const QString& image_folder)
{
    using picture_kit::save_picture;
    save_picture(draw_divider(), image_folder, QStringLiteral("UI-Design-2016_Keyboard_1202_03_718.408.png"));
    save_picture(draw_key_cap(), image_folder, QStringLiteral("CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_06_483.564.png"));
}
