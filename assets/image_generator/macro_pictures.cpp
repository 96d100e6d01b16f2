#include "pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// The macro page's pictures: its push button plain and pressed, the round
// check marks of the delay modes, and the frame of the start and end key
// fields. Buttons and fields stretch their pictures, so they stay plain.
namespace {

const QColor face(44, 47, 56);
const QColor face_pressed(214, 32, 48);
const QColor edge(84, 88, 100);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage draw_macro_button(bool pressed)
{
    QImage image = blank(103, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pressed ? face_pressed.lighter(130) : edge, 1));
    p.setBrush(pressed ? face_pressed : face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 102, 23), 3, 3);
    return image;
}

QImage draw_check(bool checked)
{
    QImage image = blank(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 202, 208), 1.2));
    p.setBrush(QColor(30, 32, 38));
    p.drawEllipse(QRectF(1, 1, 13, 13));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(face_pressed);
        p.drawEllipse(QRectF(4, 4, 7, 7));
    }
    return image;
}

QImage draw_key_field()
{
    QImage image = blank(120, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(30, 32, 38));
    p.drawRoundedRect(QRectF(0.5, 0.5, 119, 23), 3, 3);
    p.fillRect(QRectF(3, 22, 114, 1), face_pressed);
    return image;
}

} // namespace

void draw_macro_pictures(const QString& image_folder)
{
    const QString folder = image_folder + QStringLiteral("/macro/");
    QDir().mkpath(folder);
    draw_macro_button(false).save(folder + QStringLiteral("macro_button.png"));
    draw_macro_button(true).save(folder + QStringLiteral("macro_button_pressed.png"));
    draw_check(true).save(folder + QStringLiteral("macro_check_on.png"));
    draw_check(false).save(folder + QStringLiteral("macro_check_off.png"));
    draw_key_field().save(folder + QStringLiteral("macro_key_field.png"));
}
