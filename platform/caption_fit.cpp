#include "platform/caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

// Left clear on each side of a picture button's caption: the frame
// picture's edge pixel and a few pixels of its face.
constexpr int frame_edge = 1;
constexpr int clear_face = 5;

QString with_pixel_size(const QString& style, int pixel_size)
{
    return style + QStringLiteral("QPushButton{font-size:%1px;}").arg(pixel_size);
}

} // namespace

fitted_caption fit_caption(QFont font, const QString& text, int width, caption_sizes sizes)
{
    for (int size = sizes.usual; size >= sizes.smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return { text, size };
    }
    return { QFontMetrics(font).elidedText(text, Qt::ElideRight, width), sizes.smallest };
}

int button_caption_room(const QPushButton* button)
{
    return button->contentsRect().width() - 2 * (frame_edge + clear_face);
}

// The button's own font after the style sheet is applied gives the family
// as the style resolves it, the page's style sheets included.
void show_button_caption(QPushButton* button, const QString& text, const QString& style, caption_sizes sizes)
{
    button->setStyleSheet(with_pixel_size(style, sizes.usual));
    button->ensurePolished();
    const fitted_caption fitted = fit_caption(button->font(), text, button_caption_room(button), sizes);
    if (fitted.pixel_size != sizes.usual)
        button->setStyleSheet(with_pixel_size(style, fitted.pixel_size));
    button->setText(fitted.text);
    button->setToolTip(fitted.text == text ? QString() : text);
}
