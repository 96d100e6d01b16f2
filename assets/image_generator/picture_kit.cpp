/*
 * Gives the picture groups their shared canvas, font, shades and framed faces, and one way to
 * write a finished picture to disk. A group typically paints on a blank picture and passes the
 * result to save_picture, directly or through save_both_states. Saving creates the folder, drops
 * an alpha channel that carries no transparency and, on failure, raises a counter and goes on, so
 * the remaining pictures are still tried. main reads that counter through failed_saves once the
 * groups have drawn.
 */
#include "picture_kit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>

namespace picture_kit {

namespace {

// Raised only in save_picture and never reset, so it covers the whole run.
int failures = 0;

bool is_opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // The cast below reads one 32-bit QRgb per pixel, which holds only after this conversion,
    // whatever format came in.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// A picture without transparent pixels is stored without an alpha channel:
// the program then decodes it straight into the screen's pixel format,
// without a converted copy, which matters for the window-sized background.
QImage stored_form(const QImage& image)
{
    return image.hasAlphaChannel() && is_opaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
}

} // namespace

QImage blank_picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the unpainted parts would hold
    // leftovers.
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

QLinearGradient top_to_bottom(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0.0, from);
    shade.setColorAt(1.0, to);
    return shade;
}

QLinearGradient mark_glow(const QPointF& start, const QPointF& end)
{
    QLinearGradient glow(start, end);
    glow.setColorAt(0.0, QColor(255, 40, 90));
    glow.setColorAt(0.5, QColor(40, 220, 160));
    glow.setColorAt(1.0, QColor(60, 110, 255));
    return glow;
}

void draw_framed_face(QPainter& p, int width, int height, const QBrush& face, const QColor& edge, qreal radius)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(face);
    // The one-pixel pen is centred on the path, hence the half-pixel inset: at width 103 the path
    // runs from 0.5 to 102.5 and the edge fills columns 0 and 102.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
}

void draw_button_face(QPainter& p, int width, int height, bool pressed)
{
    draw_framed_face(p, width, height, pressed ? accent : button_face, pressed ? accent.lighter(130) : edge_grey, 3);
}

QImage draw_underlined_field(int width, int height)
{
    QImage image = blank_picture(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_framed_face(p, width, height, well, edge_grey, 3);
    // At height 24 this fills row 22, just above the frame's edge in row 23.
    p.fillRect(QRectF(3, height - 2, width - 6, 1), accent);
    return image;
}

void save_picture(const QImage& image, const QString& image_folder, const QString& name, const char* format)
{
    const QString path = image_folder + QLatin1Char('/') + name;
    // The folder must exist before the save, so the order matters. A null `format` makes Qt choose
    // one from the file suffix.
    if (QDir().mkpath(QFileInfo(path).path()) && stored_form(image).save(path, format))
        return;
    ++failures;
    QTextStream(stderr) << "z9-image-generator: cannot write " << path << '\n';
}

void save_both_states(const std::function<QImage(bool)>& draw, const QString& image_folder, const QString& off,
                      const QString& on)
{
    save_picture(draw(false), image_folder, off);
    save_picture(draw(true), image_folder, on);
}

int failed_saves()
{
    return failures;
}

} // namespace picture_kit
