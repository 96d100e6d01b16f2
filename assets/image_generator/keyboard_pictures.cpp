#include "pictures.h"

#include "picture_kit.h"

#include "layouts/key_hit_test.h"
#include "layouts/keyboard_geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

// The keyboard pictures lie over the colour swatches of the picture widget.
// Every key cap's top face is a transparent opening over the visible part of
// that key's own swatch, so the key shows its colour; everything else over a
// swatch is opaque, so no key shows a neighbour's colour. The two parts above
// Esc form a lit "Z9" mark and the part above the last key over the numeric
// pad a lit bar: they light with their key.

namespace {

using namespace keyboard_geometry;

const QColor case_top(44, 47, 54);
const QColor case_bottom(22, 24, 28);
const QColor case_edge(78, 83, 94);
const QColor rim_light(86, 91, 102);
const QColor rim_dark(46, 49, 56);
const QColor legend_fill(250, 250, 252);
const QColor legend_outline(8, 8, 10);

struct picture_keys {
    int win_key;  // the key between left Ctrl and left Alt: a window mark
    int fn_key;   // the key right of right Alt: "Fn"
};

// Per layout code: the two bottom-row keys without a caption of their own.
constexpr std::array<picture_keys, 4> special_keys = {{{67, 71}, {69, 73}, {70, 76}, {67, 73}}};

// Keys whose printed legend is shorter than their caption: arrows as arrows,
// and the usual abbreviations where the full word would be too small to read.
struct printed_legend {
    const char* caption;
    const char* legend;
};

constexpr std::array<printed_legend, 7> printed_legends = {{
    {"Up", "↑"},
    {"Down", "↓"},
    {"Left", "←"},
    {"Right", "→"},
    {"Insert", "Ins"},
    {"PgDown", "PgDn"},
    {"Scroll", "ScrLk"},
}};

QString legend_of(const QString& caption)
{
    for (const printed_legend& entry : printed_legends) {
        if (caption == QLatin1String(entry.caption))
            return QString::fromUtf8(entry.legend);
    }
    return caption;
}

QRectF to_f(const QRect& r)
{
    return QRectF(r.x(), r.y(), r.width(), r.height());
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void clear_path(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(path, Qt::black);
    p.restore();
}

void draw_case(QPainter& p)
{
    const QRectF body(6.5, 40.5, 640, 227);
    p.setPen(QPen(case_edge, 1));
    p.setBrush(picture_kit::top_to_bottom(body.top(), body.bottom(), case_top, case_bottom));
    p.drawRoundedRect(body, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(2, 2, -2, -2), 7, 7);
}

void draw_rim(QPainter& p, const QPainterPath& cap)
{
    const QRectF box = cap.boundingRect();
    p.setPen(QPen(QColor(12, 13, 15), 1));
    p.setBrush(picture_kit::top_to_bottom(box.top(), box.bottom(), rim_light, rim_dark));
    p.drawPath(cap);
}

// The cap of a key from its visible swatch area: a 3-pixel gap to the next
// key, a rim around the top face, and a face that stays clear of the
// swatch's black outline on its top and left edges.
QRectF cap_of(const QRect& visible)
{
    return to_f(visible).adjusted(1.5, 1.5, -1.5, -1.5);
}

QRectF face_of(const QRect& visible)
{
    return to_f(visible).adjusted(3, 3, -3, -4);
}

// Single characters in the regular face, words in the condensed one so that
// "Insert" or "PgDown" fit a cap on one line.
QFont legend_font(const QString& text, qreal pixel_size)
{
    QFont font(text.size() == 1 ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(qMax(1, qRound(pixel_size)));
    font.setWeight(QFont::Bold);
    return font;
}

// The largest pixel size, from `start` down to 5, at which the lines fit.
qreal fitting_size(const QString& text, const QStringList& lines, const QRectF& face, qreal start)
{
    qreal size = start;
    for (; size > 5; size -= 0.5) {
        const QFontMetricsF metrics(legend_font(text, size));
        qreal widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= face.width() - 2 && metrics.ascent() * lines.size() <= face.height())
            break;
    }
    return size;
}

// The legend as a path centred in the face, as large as fits; a caption of
// two words may go on two lines when that reads larger.
QPainterPath legend_path(const QString& text, const QRectF& face)
{
    const qreal start = text.size() == 1 ? 12 : 9;
    QStringList lines{text};
    qreal size = fitting_size(text, lines, face, start);
    const int space = text.indexOf(QLatin1Char(' '));
    if (space > 0) {
        const QStringList split{text.left(space), text.mid(space + 1)};
        const qreal split_size = fitting_size(text, split, face, start);
        if (split_size > size) {
            lines = split;
            size = split_size;
        }
    }
    const QFont font = legend_font(text, size);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    const qreal line_height = metrics.ascent();
    qreal baseline = face.center().y() - line_height * lines.size() / 2 + metrics.ascent() - metrics.descent() / 2;
    for (const QString& line : lines) {
        const qreal x = face.center().x() - metrics.horizontalAdvance(line) / 2;
        path.addText(x, baseline, font, line);
        baseline += line_height + 1;
    }
    return path;
}

// White with a black outline: readable on every key colour, black or white.
// The outline grows with the legend, so small legends stay open.
void draw_legend_path(QPainter& p, const QPainterPath& path)
{
    const qreal outline = qBound(1.4, path.boundingRect().height() * 0.22, 2.2);
    p.save();
    p.setPen(QPen(legend_outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(legend_fill);
    p.drawPath(path);
    p.restore();
}

// Four panes, the usual mark of the system key.
void draw_window_mark(QPainter& p, const QRectF& face)
{
    const qreal side = qMin(face.width(), face.height()) * 0.42;
    const QRectF mark(face.center().x() - side / 2, face.center().y() - side / 2, side, side);
    const qreal gap = side * 0.12;
    const qreal pane = (side - gap) / 2;
    QPainterPath path;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col)
            path.addRect(mark.x() + col * (pane + gap), mark.y() + row * (pane + gap), pane, pane);
    }
    draw_legend_path(p, path);
}

void draw_key_legend(QPainter& p, int layout, int picture_language, int key, const QRectF& face)
{
    const picture_keys& special = special_keys[size_t(layout)];
    if (key == special.win_key) {
        draw_window_mark(p, face);
        return;
    }
    if (key == special.fn_key) {
        draw_legend_path(p, legend_path(QStringLiteral("Fn"), face));
        return;
    }
    const QString caption = key_hit_test::key_answer(layout, picture_language, key).caption;
    if (caption != QLatin1String("NULL"))
        draw_legend_path(p, legend_path(legend_of(caption), face));
}

// The upper part of a tall Enter joins its key when the two swatches meet.
int joined_part(int layout, int key)
{
    for (int part : extra_parts(layout, key)) {
        if (visible_rect(layout, part).bottom() + 1 == visible_rect(layout, key).top())
            return part;
    }
    return -1;
}

void draw_key(QPainter& p, int layout, int picture_language, int key)
{
    const QRect lower = visible_rect(layout, key);
    const int part = joined_part(layout, key);
    if (part < 0) {
        draw_rim(p, rounded(cap_of(lower), 3));
        const QRectF face = face_of(lower);
        clear_path(p, rounded(face, 2));
        draw_key_legend(p, layout, picture_language, key, face);
        return;
    }

    // A tall Enter: one cap over two swatches. Row `seam` is the lower
    // swatch's outline, so the face keeps a thin rim there.
    const QRect upper = visible_rect(layout, part);
    const int seam = lower.top();
    QPainterPath cap = rounded(cap_of(upper).adjusted(0, 0, 0, 3), 3);
    cap = cap.united(rounded(cap_of(lower).adjusted(0, -3, 0, 0), 3)).simplified();
    draw_rim(p, cap);
    QPainterPath face = rounded(face_of(upper).adjusted(0, 0, 0, 4), 2);
    face = face.united(rounded(face_of(lower).adjusted(0, -4, 0, 0), 2)).simplified();
    clear_path(p, face);
    p.fillRect(QRectF(face.boundingRect().left(), seam, face.boundingRect().width(), 1), rim_dark);
    draw_key_legend(p, layout, picture_language, key, face_of(lower));
}

// The two lit parts above Esc: a "Z9" mark cut out of the case, one glyph
// over each part's swatch.
void draw_mark(QPainter& p, int layout)
{
    const QVector<int> parts = extra_parts(layout, 0);
    const QString glyphs = QStringLiteral("Z9");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    font.setWeight(QFont::Black);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < parts.size() && i < glyphs.size(); ++i) {
        const QRectF area = to_f(visible_rect(layout, parts[i])).adjusted(2, 2, -1, -1);
        const QString glyph = glyphs.mid(i, 1);
        QPainterPath path;
        path.addText(area.center().x() - metrics.horizontalAdvance(glyph) / 2,
                     area.center().y() + (metrics.ascent() - metrics.descent()) / 2, font, glyph);
        clear_path(p, path);
    }
}

// The lit bar above the last key over the numeric pad.
void draw_bar(QPainter& p, int layout, int part)
{
    const QRectF area = to_f(visible_rect(layout, part));
    const QRectF bar(area.x() + 4, area.center().y() - 2, area.width() - 8, 5);
    draw_rim(p, rounded(bar.adjusted(-1.5, -1.5, 1.5, 1.5), 3));
    clear_path(p, rounded(bar, 2));
}

QImage draw_keyboard(int layout, int picture_language)
{
    QImage image = picture_kit::blank_picture(picture_size.width(), picture_size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_case(p);
    draw_mark(p, layout);
    const int count = swatch_count(layout);
    for (int k = 0; k < count; ++k) {
        const int owner = owner_key(layout, k);
        if (owner == k)
            draw_key(p, layout, picture_language, k);
        else if (owner != 0 && joined_part(layout, owner) != k)
            draw_bar(p, layout, k);
    }
    return image;
}

// The hover callout: a bubble whose pointer stands over the key below it.
// Its corners are fully transparent, which the callout cuts away as its mask.
QImage draw_callout()
{
    QImage image = picture_kit::blank_picture(75, 75);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble = rounded(QRectF(1.5, 1.5, 72, 60), 8);
    QPainterPath pointer;
    pointer.moveTo(28, 60);
    pointer.lineTo(36, 73);
    pointer.lineTo(44, 60);
    pointer.closeSubpath();
    bubble = bubble.united(pointer).simplified();
    p.setPen(QPen(QColor(150, 156, 170), 1.5));
    p.setBrush(picture_kit::top_to_bottom(0, 75, QColor(52, 56, 66), QColor(26, 28, 34)));
    p.drawPath(bubble);
    return image;
}

} // namespace

void draw_keyboard_pictures(const QString& image_folder)
{
    const auto save = [&image_folder](const QImage& image, const QString& relative) {
        picture_kit::save_picture(image, image_folder, relative.section(QLatin1Char('/'), -1), "PNG");
    };
    save(draw_keyboard(0, 0), picture_file(0, 0));
    for (int language : {3, 4, 5})
        save(draw_keyboard(1, language), picture_file(1, language));
    save(draw_keyboard(2, 0), picture_file(2, 0));
    save(draw_keyboard(3, 0), picture_file(3, 0));
    save(draw_callout(), QStringLiteral("UI-Design-2016_Keyboard_1121_03_315.196.png"));
}
