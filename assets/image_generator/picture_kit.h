#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QString>

#include <functional>

class QBrush;
class QPainter;

// What every group of pictures draws with: the program's colours, a blank
// transparent picture, the bold face of the captions, the framed faces of
// buttons and fields, top-to-bottom shading and saving into the Image folder.
namespace picture_kit {

// The dark look with its red accent: red marks what is chosen or pressed.
inline const QColor accent(214, 32, 48);
inline const QColor line_grey(58, 61, 70);
inline const QColor panel_grey(27, 29, 35);
inline const QColor edge_grey(84, 88, 100);
inline const QColor well(30, 32, 38);
inline const QColor button_face(44, 47, 56);
inline const QColor glyph_white(236, 238, 242);
inline const QColor title_white(236, 238, 244);

// Draws a line glyph with the painter's pen around the painter's origin or
// within the picture, as its group decides.
using glyph_painter = std::function<void(QPainter&)>;

QImage blank_picture(int width, int height);

QFont bold_font(int pixel_size);

// A shade from `from` at y = top to `to` at y = bottom.
QLinearGradient top_to_bottom(qreal top, qreal bottom, const QColor& from, const QColor& to);

// The program's mark colours, pink through green to blue, from `start` to
// `end`.
QLinearGradient mark_glow(const QPointF& start, const QPointF& end);

// A face filling a `width` × `height` picture, with rounded corners and a
// one-pixel edge that lies on whole pixels.
void draw_framed_face(QPainter& p, int width, int height, const QBrush& face, const QColor& edge, qreal radius);

// A button face: grey, or red when pressed, with a matching edge.
void draw_button_face(QPainter& p, int width, int height, bool pressed);

// A dark input field with a red line along its bottom edge.
QImage draw_underlined_field(int width, int height);

// Saves under the Image folder, making the sub-folder `name` may name. A
// picture that cannot be written is reported and counted.
void save_picture(const QImage& image, const QString& image_folder, const QString& name,
                  const char* format = nullptr);

// Saves a picture of two states (plain and pressed, off and on): drawn for
// false under `off`, drawn for true under `on`.
void save_both_states(const std::function<QImage(bool)>& draw, const QString& image_folder, const QString& off,
                      const QString& on);

// Pictures that could not be written so far.
int failed_saves();

} // namespace picture_kit
