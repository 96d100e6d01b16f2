#include "layouts/key_show_img.h"

#include "app/globals.h"
#include "layouts/picture_log.h"

#include <QBitmap>
#include <QLabel>
#include <QPixmap>

namespace {
const QSize fallback_size(75, 75);
}

key_show_img::key_show_img(QWidget* parent)
    : QWidget(parent)
{
    const QPixmap picture(application_folder + QStringLiteral("Image/UI-Design-2016_Keyboard_1121_03_315.196.png"));
    setAutoFillBackground(true);
    if (picture.isNull()) {
        // Without its picture the callout still shows its two lines.
        qCDebug(lcPicture) << "key_show_img() no callout picture in" << application_folder;
        resize(fallback_size);
    } else {
        setGeometry(0, 0, picture.width(), picture.height());
        setMask(picture.createHeuristicMask(true));
        QPalette background = palette();
        background.setBrush(QPalette::All, QPalette::Window, QBrush(picture));
        setPalette(background);
    }
    init_view();
}

void key_show_img::init_view()
{
    const auto make_label = [this](int y, const QString& style) {
        auto* label = new QLabel(QStringLiteral("A"), this);
        label->setGeometry(0, y, 75, 23);
        label->setTextFormat(Qt::PlainText);  // macro and program names are shown as typed
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(style);
        return label;
    };
    key_label = make_label(10, QStringLiteral("color:red; font: 12pt; font-family: Arial Unicode MS;"));
    function_label = make_label(35, QStringLiteral("color:white; font: 8pt; font-family: Arial Unicode MS;"));
    // A text too wide for one line (a macro shown missing) breaks onto a
    // second one within the bubble rather than being cut at both ends.
    function_label->setWordWrap(true);
    function_label->setGeometry(2, 34, 71, 26);
}

void key_show_img::set_key_text(const QString& text)
{
    key_label->setText(text);
}

void key_show_img::set_function_text(const QString& text)
{
    function_label->setText(text);
}

QString key_show_img::key_text() const
{
    return key_label->text();
}

QString key_show_img::function_text() const
{
    return function_label->text();
}
