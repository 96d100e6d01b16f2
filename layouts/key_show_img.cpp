#include "layouts/key_show_img.h"

#include "app/globals.h"
#include "layouts/picture_log.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QTextLayout>

#include <algorithm>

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
    // A text too wide for one line (a macro shown missing) breaks onto the
    // next within the bubble rather than being cut at both ends. The lines
    // keep two pixels off the bubble's border: its inside spans x 3..71 and
    // reaches down to y 59 (57 at the rounded corners).
    function_label->setGeometry(5, 32, 65, 26);
    set_function_text(function_label->text());
}

QStringList key_show_img::function_lines(const QString& text) const
{
    function_label->ensurePolished();
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, function_label->font());
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(function_label->contentsRect().width());
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

bool key_show_img::shows_whole(const QString& text) const
{
    const QFontMetrics metrics(function_label->font());
    const int room = function_label->contentsRect().height() / std::max(1, metrics.lineSpacing());
    const QStringList lines = function_lines(text);
    return lines.size() <= room
        && std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
               return metrics.horizontalAdvance(line) <= function_label->contentsRect().width();
           });
}

void key_show_img::set_key_text(const QString& text)
{
    key_label->setText(text);
}

void key_show_img::set_function_text(const QString& text)
{
    function_text_ = text;
    function_label->setText(function_lines(text).join(QLatin1Char('\n')));
}

QString key_show_img::key_text() const
{
    return key_label->text();
}

QString key_show_img::function_text() const
{
    return function_text_;
}
