#include "pictures.h"

#include "picture_kit.h"

#include <QImage>
#include <QPainter>

// The macro page's pictures: its push button plain and pressed, the round
// check marks of the delay modes, and the frame of the start and end key
// fields. Buttons and fields stretch their pictures, so they stay plain.
namespace {

using namespace picture_kit;

QImage draw_macro_button(bool pressed)
{
    QImage image = blank_picture(103, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_button_face(p, 103, 24, pressed);
    return image;
}

QImage draw_check(bool checked)
{
    QImage image = blank_picture(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 202, 208), 1.2));
    p.setBrush(well);
    p.drawEllipse(QRectF(1, 1, 13, 13));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRectF(4, 4, 7, 7));
    }
    return image;
}

} // namespace

void draw_macro_pictures(const QString& image_folder)
{
    using namespace picture_kit;
    save_both_states(draw_macro_button, image_folder, QStringLiteral("macro/macro_button.png"),
                     QStringLiteral("macro/macro_button_pressed.png"));
    save_both_states(draw_check, image_folder, QStringLiteral("macro/macro_check_off.png"),
                     QStringLiteral("macro/macro_check_on.png"));
    save_picture(draw_underlined_field(120, 24), image_folder, QStringLiteral("macro/macro_key_field.png"));
}
