#pragma once

#include <QFont>
#include <QString>

class QPushButton;

// Captions of fixed-size boxes laid out for English. A translation too wide
// for its box at the usual size is drawn a pixel or a few smaller; only
// below the smallest size is it cut, ending in "…".
struct caption_sizes
{
    int usual;
    int smallest;
};

// The picture buttons of the pages, 22 pixels high.
constexpr caption_sizes picture_button_sizes{12, 9};

struct fitted_caption
{
    QString text;
    int pixel_size;
};

// The caption as it fits `width` pixels in `font`'s family: the largest
// pixel size from the usual one down at which the whole text fits, else the
// smallest size with the text cut.
fitted_caption fit_caption(QFont font, const QString& text, int width, caption_sizes sizes);

// The width a picture button leaves its caption: the picture's one-pixel
// edge and a few pixels of face on each side stay clear of the text.
int button_caption_room(const QPushButton* button);

// Sets `text` on a button drawn by `style` (a style sheet that names the
// family but no size), in the pixel size at which it fits the button's
// caption room. A caption cut even at the smallest size shows whole as the
// button's tool tip.
void show_button_caption(QPushButton* button, const QString& text, const QString& style, caption_sizes sizes);
