// The right half of the effect settings page: the saved patterns, the
// gradient-stop editor and the colour editor.
#include "lighting/light_effect_view.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "lighting/colour_code.h"
#include "lighting/effect_settings.h"
#include "lighting/effects/light_cpu_view.h"
#include "lighting/effects/light_music_view.h"
#include "lighting/effects/restyle.h"
#include "lighting/light_effect_color_label.h"
#include "lighting/lighting_log.h"
#include "lighting/pattern_folder.h"
#include "platform/eliding_combo.h"
#include "platform/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOption>

#include <algorithm>

namespace {

using style_text::picture_url;

// The palette picture and the click area that reads it.
const QRect palette_rect(524, 175, 140, 140);
// The bounds are in page coordinates and leave out the picture's first column and row, so x runs
// 525..663 and y 176..314. Less the corner of palette_rect (524, 175), a press gives picture
// offsets 1..139.
bool on_palette(const QPoint& p)
{
    return p.x() > 524 && p.x() < 664 && p.y() >= 176 && p.y() <= 314;
}

// The stop zone on the gradient bar: presses, and the narrower band of moves.
bool on_stop_zone(const QPoint& p)
{
    // Accepts x 525..922 and y 106..120, both ends included. The x alone decides which stop is
    // meant, since mousePressEvent passes nothing else to the editor.
    return p.x() > 524 && p.x() < 923 && p.y() >= 106 && p.y() <= 120;
}
bool on_drag_band(const QPoint& p)
{
    // Limits the height only. A move far to the left or right still counts, and its x goes to the
    // editor's drag_to() as it is.
    return p.y() >= 106 && p.y() <= 115;
}

// Kept apart because setting a style sheet replaces the old one whole: the handle rule has to go
// into the bar's first sheet and again into each one refresh_stops_gradient() builds, or the
// handle falls back to the default look.
QString handle_style()
{
    return QStringLiteral("QSlider::handle:horizontal {border-image:") + picture_url(QStringLiteral("Image/bar_bright.png"))
           + QStringLiteral("; width: 20px; height: 20px; margin: -7px 0px;}");
}

// Used for the preset swatches and the stop markers alike. The text has no selector, so it suits a
// widget's own style sheet but cannot be joined to one made of rules.
QString swatch_style(rgb_color c, int border, const char* border_colour)
{
    return QStringLiteral("background-color : rgb(%1,%2,%3); border:%4px solid %5;")
        .arg(c.r)
        .arg(c.g)
        .arg(c.b)
        .arg(border)
        .arg(QLatin1String(border_colour));
}

// The gradient spans 150 pixels in item coordinates, close to the 148 of the closed list, rather
// than adapting to the item's real width. The stop offsets have to lie in 0..1, as QGradient drops
// others.
QBrush gradient_brush(const saved_pattern& pattern)
{
    QLinearGradient gradient(0, 0, 150, 0);
    for (const auto& [offset, c] : pattern.gradient_stops())
        gradient.setColorAt(offset, QColor(c.r, c.g, c.b));
    return QBrush(gradient);
}

// toInt() gives 0 for text that is no number, so an edit emptied while typing counts as 0. The
// clamp covers text set from code, which the validator does not check.
int edit_value(const QLineEdit* edit)
{
    return std::clamp(edit->text().toInt(), 0, 255);
}

} // namespace

// ---- construction -----------------------------------------------------------------

void light_effect_view::init_pattern_combo()
{
    // Tall enough for the marks over a capital (PADRÃO, PATRÓN), on the
    // line the caption always stood on.
    pattern_label = new QLabel(tr("PATTERN"), this);
    pattern_label->setGeometry(524, 10, 80, 15);
    pattern_label->setStyleSheet(label_style);

    pattern_combo = new QComboBox(this);
    pattern_combo->setObjectName(QStringLiteral("pattern_combo"));
    pattern_combo->setGeometry(524, 33, 148, 18);
    pattern_combo->setEditable(false);
    auto* list = new QListView(pattern_combo);
    // setView() moves the list into the combo's popup, so only afterwards does list->window() mean
    // that popup. Asked earlier, it would be the window holding this page, and the half opacity
    // would fall on all of it.
    pattern_combo->setView(list);
    list->window()->setWindowOpacity(0.5);
    pattern_combo->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item { min-height: 35px; min-width: 50px;}  }  "));
    // Filled before the signal is connected: the first insert makes entry 0 current, and the slot
    // would then load a pattern and restyle gradient_bar, which init_color_editor() creates.
    // light_effect_fist_load() does the first load.
    key_r_insertcombo();
    connect(pattern_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &light_effect_view::key_r_base_layer_combo_function);

    pattern_add_button = new QPushButton(this);
    pattern_add_button->setObjectName(QStringLiteral("pattern_add_button"));
    pattern_add_button->setGeometry(708, 32, 64, 22);
    pattern_del_button = new QPushButton(this);
    pattern_del_button->setObjectName(QStringLiteral("pattern_del_button"));
    pattern_del_button->setGeometry(791, 32, 64, 22);
    connect(pattern_add_button, &QPushButton::released, this, &light_effect_view::key_r_add_insertcombo_function);
    connect(pattern_del_button, &QPushButton::released, this, &light_effect_view::key_r_dle_insertcombo_function);
}

// Builds the widgets in stacking order. Qt puts a new child above its earlier siblings, so each
// cover is created after the widgets of this function that it has to hide; moving a widget below
// its cover's creation would leave it showing on top.
void light_effect_view::init_color_editor()
{
    palette_label = new QLabel(this);
    palette_label->setObjectName(QStringLiteral("palette_label"));
    palette_label->setGeometry(palette_rect);
    palette_label->setStyleSheet(QStringLiteral("border-image:") + picture_url(QStringLiteral("Image/palette.png"))
                                 + QStringLiteral("; background:transparent;"));
    // The label shows the picture stretched to 140 by 140, while pick_palette() reads this copy
    // unscaled. The colour picked is the colour under the mouse only if the file has that same
    // size.
    palette_picture_.load(application_folder + QStringLiteral("Image/palette.png"));

    stops_control_label = new QLabel(tr("STOPS CONTROL"), this);
    stops_control_label->setGeometry(539, 73, 150, 13);
    stops_control_label->setStyleSheet(label_style);

    gradient_bar = new QSlider(Qt::Horizontal, this);
    gradient_bar->setObjectName(QStringLiteral("gradient_bar"));
    gradient_bar->setGeometry(529, 96, 392, 16);
    gradient_bar->setRange(0, 100);
    // A red to black placeholder; refresh_stops_gradient() replaces the whole sheet once a pattern
    // is loaded.
    gradient_bar->setStyleSheet(QStringLiteral("QSlider::groove:horizontal {background: qlineargradient(x1:0, y1:0, "
                                               "x2:1, y2:0, stop:0 rgb(255,0,0), stop:1 rgb(0,0,0)); height: 6px;} ")
                                + handle_style());

    add_stop_button = new QPushButton(this);
    add_stop_button->setObjectName(QStringLiteral("add_stop_button"));
    add_stop_button->setGeometry(708, 133, 96, 22);
    connect(add_stop_button, &QPushButton::released, this, &light_effect_view::color_add_btn_function);
    del_stop_button = new QPushButton(this);
    del_stop_button->setObjectName(QStringLiteral("del_stop_button"));
    del_stop_button->setGeometry(823, 133, 96, 22);
    connect(del_stop_button, &QPushButton::released, this, &light_effect_view::color_del_btn_function);

    // Opaque, and more than decoration: mousePressEvent() asks this label's isHidden() to decide
    // whether stops may be picked. A QLabel like this passes mouse presses on to the page, so
    // covering the bar does not block them by itself.
    stops_cover = new QLabel(this);
    stops_cover->setObjectName(QStringLiteral("stops_cover"));
    stops_cover->setGeometry(520, 10, 410, 152);
    stops_cover->setStyleSheet(QStringLiteral("background-color : rgb(15,15,15);"));

    // The three starting texts, and the code set below, match the starting values of current_r,
    // current_g and current_b (255, 0, 0). Change them together.
    init_rgb_edit(0, QStringLiteral("R : "), QStringLiteral("Image/UI-Design-2016_Keyboard_out_267_1022.523.png"),
                  QStringLiteral("255"));
    init_rgb_edit(1, QStringLiteral("G : "), QStringLiteral("Image/UI-Design-2016_Keyboard_out_295_1022.549.png"),
                  QStringLiteral("000"));
    init_rgb_edit(2, QStringLiteral("B : "), QStringLiteral("Image/UI-Design-2016_Keyboard_out_323_1022.575.png"),
                  QStringLiteral("000"));

    color_code_label = new QLabel(tr("COLOR CODE :"), this);
    color_code_label->setGeometry(708, 273, 90, 15);
    color_code_label->setStyleSheet(label_style);
    code_edit = new QLineEdit(this);
    code_edit->setObjectName(QStringLiteral("code_edit"));
    code_edit->setGeometry(722, 293, 96, 22);
    code_edit->setStyleSheet(QStringLiteral("border-image:")
                             + picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_out_206_1014.472.png"))
                             + QStringLiteral("; color:white;"));
    // Six characters leave no room for a leading #, which stands beside the edit as a label of its
    // own.
    code_edit->setMaxLength(6);
    code_edit->setText(colour_code_text({255, 0, 0}));
    // Only Return applies a typed code. setText() does not emit returnPressed, so set_code_edit()
    // can write here without starting another round of colour changes.
    connect(code_edit, &QLineEdit::returnPressed, this, &light_effect_view::color_ctrl_color_code_edit_function);
    auto* hash = new QLabel(QStringLiteral("#"), this);
    hash->setGeometry(708, 299, 13, 11);
    hash->setStyleSheet(label_style);

    init_preset_swatches();

    // Presses on a plain label travel up to the page, so the palette stays clickable under this
    // cover unless palette_enabled is false as well. The edits beneath are blocked by the cover
    // itself.
    colour_cover = new QLabel(this);
    colour_cover->setObjectName(QStringLiteral("colour_cover"));
    colour_cover->setGeometry(490, 163, 440, 170);
    colour_cover->setStyleSheet(QStringLiteral("background-color: rgba(15,15,15,150); "));
    colour_cover->hide();
}

void light_effect_view::init_rgb_edit(int row, const QString& caption, const QString& picture, const QString& text)
{
    // Rows 0, 1 and 2 land at y 190, 215 and 240, with the captions 5 pixels lower.
    const int y = 190 + 25 * row;
    auto* label = new QLabel(caption, this);
    label->setGeometry(708, y + 5, 13, 13);
    label->setStyleSheet(label_style);

    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("rgb_edit_%1").arg(row));
    edit->setGeometry(731, y, 42, 21);
    edit->setStyleSheet(QStringLiteral("border-image:") + picture_url(picture) + QStringLiteral("; color:white;"));
    // Only 0..255: an integer validator would still let "300" stand as
    // unfinished input.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5]")), edit));
    edit->setMaxLength(3);
    // The text is set before the connection is made. The slot reads all three edits and writes
    // code_edit, and while row 0 is being built rgb_edits[1], rgb_edits[2] and code_edit are still
    // null.
    edit->setText(text);
    connect(edit, &QLineEdit::textChanged, this, &light_effect_view::color_ctrl_rgb_edit_change);
    rgb_edits[std::size_t(row)] = edit;

    auto* range = new QLabel(QStringLiteral("(0~255)"), this);
    range->setGeometry(779, y + 5, 45, 13);
    range->setStyleSheet(label_style);
}

// Swatches 1..5 in the left column, 6..10 in the right one.
void light_effect_view::init_preset_swatches()
{
    // The table has to hold exactly as many colours as preset_swatches has places, ten: more would
    // write past the array, fewer would leave null pointers for the connect loop below.
    const auto& presets = preset_colours();
    for (int i = 0; i < int(presets.size()); ++i) {
        auto* swatch = new light_effect_color_label(this);
        swatch->setObjectName(QStringLiteral("preset_%1").arg(i + 1));
        // For example i = 7, preset 8, goes to x 880 and y 165 + 30 * 2 = 225.
        swatch->setGeometry(i < 5 ? 850 : 880, 165 + 30 * (i % 5), 27, 29);
        swatch->setStyleSheet(swatch_style(presets[std::size_t(i)], 2, "gray"));
        preset_swatches[std::size_t(i)] = swatch;
    }
    using V = light_effect_view;
    // The order matters: handler i is tied to swatch i, which shows preset i + 1, so a swapped
    // pair would apply another colour than the one clicked.
    const std::array<void (V::*)(), 10> handlers{
        &V::light_effect_color_label_effect_1_function, &V::light_effect_color_label_effect_2_function,
        &V::light_effect_color_label_effect_3_function, &V::light_effect_color_label_effect_4_function,
        &V::light_effect_color_label_effect_5_function, &V::light_effect_color_label_effect_6_function,
        &V::light_effect_color_label_effect_7_function, &V::light_effect_color_label_effect_8_function,
        &V::light_effect_color_label_effect_9_function, &V::light_effect_color_label_effect_10_function,
    };
    for (std::size_t i = 0; i < handlers.size(); ++i)
        connect(preset_swatches[i], &light_effect_color_label::clicked, this, handlers[i]);
}

// ---- colour editor ------------------------------------------------------------------

void light_effect_view::preset_clicked(int number)
{
    // The number counts from 1 and is not checked, so callers must stay within 1..10.
    const rgb_color c = preset_colours()[std::size_t(number - 1)];
    light_effect_color_label_effect_set_color(c.r, c.g, c.b);
}

// The clicked signal is connected to slots without arguments, so each of these supplies its own
// preset number to preset_clicked().
void light_effect_view::light_effect_color_label_effect_1_function() { preset_clicked(1); }
void light_effect_view::light_effect_color_label_effect_2_function() { preset_clicked(2); }
void light_effect_view::light_effect_color_label_effect_3_function() { preset_clicked(3); }
void light_effect_view::light_effect_color_label_effect_4_function() { preset_clicked(4); }
void light_effect_view::light_effect_color_label_effect_5_function() { preset_clicked(5); }
void light_effect_view::light_effect_color_label_effect_6_function() { preset_clicked(6); }
void light_effect_view::light_effect_color_label_effect_7_function() { preset_clicked(7); }
void light_effect_view::light_effect_color_label_effect_8_function() { preset_clicked(8); }
void light_effect_view::light_effect_color_label_effect_9_function() { preset_clicked(9); }
void light_effect_view::light_effect_color_label_effect_10_function() { preset_clicked(10); }

void light_effect_view::change_color_init(int r, int g, int b)
{
    qCDebug(lcLighting) << "change_color_init()" << r << g << b;
    show_current_colour(r, g, b);
    // Sent from the stored colour after the blockers have gone, so the lighting page receives one
    // complete colour and no mixture of old and new components.
    emit effect_color_code(current_r, current_g, current_b);
}

// The edits are written with their signals held back: their partial colours
// would reach the lighting page as colours of their own.
void light_effect_view::show_current_colour(int r, int g, int b)
{
    const rgb_color c = clamped_color({r, g, b});
    {
        // Without the blockers a change from 255, 0, 0 to 0, 0, 255 would report 0, 0, 0 on the
        // way. code_edit needs none, as only its returnPressed is connected. They end with this
        // block, so later typing is reported again.
        const QSignalBlocker red(rgb_edits[0]);
        const QSignalBlocker green(rgb_edits[1]);
        const QSignalBlocker blue(rgb_edits[2]);
        show_colour(c);
    }
    // The ring around the palette is painted from the current colour in paintEvent(), so it needs
    // a repaint of its own.
    update();
}

void light_effect_view::light_effect_color_label_effect_set_color(int r, int g, int b)
{
    qCDebug(lcLighting) << "light_effect_color_label_effect_set_color()" << r << g << b;
    // The edits are not blocked here. Going from 255, 0, 0 to 0, 128, 255 reports 0, 0, 0, then 0,
    // 128, 0, then 0, 128, 255, and change_color_function() reports the last once more. Receivers
    // have to cope with the steps between.
    show_colour(clamped_color({r, g, b}));
    change_color_function();
}

// The colour becomes the current one, shown by the R, G, B and code edits.
void light_effect_view::show_colour(rgb_color c)
{
    // Set here as well as by the edits' slot, because that slot runs only when a text really
    // changes and not at all while show_current_colour() holds the signals back. With signals on,
    // the slot overwrites these with partial colours until the last changed edit restores the full
    // one.
    current_r = c.r;
    current_g = c.g;
    current_b = c.b;
    set_rgb_edits(c);
    set_code_edit(c);
}

// Each edit whose text changes reports the colour assembled so far.
void light_effect_view::set_rgb_edits(rgb_color c)
{
    // It is the text that counts as changed, not the number: the starting "000" replaced by "0"
    // still emits textChanged.
    rgb_edits[0]->setText(QString::number(c.r));
    rgb_edits[1]->setText(QString::number(c.g));
    rgb_edits[2]->setText(QString::number(c.b));
}

void light_effect_view::set_code_edit(rgb_color c)
{
    code_edit->setText(colour_code_text(c));
}

void light_effect_view::color_ctrl_color_code_edit_function()
{
    qCDebug(lcLighting) << "color_ctrl_color_code_edit_function()" << code_edit->text();
    const rgb_color c = parse_colour_code(code_edit->text());
    // The parsed colour is written back into the code edit, so after Return the field shows the
    // colour actually taken in the page's own notation.
    light_effect_color_label_effect_set_color(c.r, c.g, c.b);
}

// Typing changes the current colour only: no stop and no swatch of the
// Sound Control or System Temperature panel takes it.
void light_effect_view::color_ctrl_rgb_edit_change()
{
    // Runs on each keystroke. Typing 128 into an empty edit yields 1, 12 and 128 in turn, and each
    // is reported as a colour.
    const rgb_color c{edit_value(rgb_edits[0]), edit_value(rgb_edits[1]), edit_value(rgb_edits[2])};
    qCDebug(lcLighting) << "color_ctrl_rgb_edit_change() " << c.r << c.g << c.b;
    current_r = c.r;
    current_g = c.g;
    current_b = c.b;
    set_code_edit(c);
    emit effect_color_code(current_r, current_g, current_b);
    update();
}

// Spreads the current colour to whatever is being edited: first the lighting page, then the panel
// of the chosen effect, then the selected stop. It expects current_r, current_g and current_b to
// be final already.
void light_effect_view::change_color_function()
{
    qCDebug(lcLighting) << "change_color_function()";
    emit effect_color_code(current_r, current_g, current_b);
    const int effect = effect_combo->currentIndex();
    if (effect == effect_music)
        music_view->set_row_color(current_r, current_g, current_b);
    else if (effect == effect_cpu)
        cpu_view->set_temperature_color(current_r, current_g, current_b);
    // Independent of the effect test above: a stop that is still selected takes the colour
    // whichever effect is chosen, and its pattern is saved. end_stop_selection() prevents that.
    if (stops_.stop_selected())
        colour_selected_stop();
    update();
}

// Call only with a stop selected, as change_color_function() checks. The new colour goes to the
// pattern file at once, not on a later save.
void light_effect_view::colour_selected_stop()
{
    stops_.recolour_selected(current_colour());
    send_stops_after_edit();
}

void light_effect_view::pick_palette(const QPoint& at)
{
    // A press at 600, 200 reads the pixel 76, 25.
    const QPoint pixel = at - palette_rect.topLeft();
    // Fails for a picture that was not loaded as well as for one smaller than the click area; the
    // current colour then stays as it is.
    if (!palette_picture_.valid(pixel)) {
        qCDebug(lcLighting) << "palette picture missing or too small:" << pixel;
        return;
    }
    const QColor picked = palette_picture_.pixelColor(pixel);
    const rgb_color c{picked.red(), picked.green(), picked.blue()};
    qCDebug(lcLighting) << "mousePressEvent() R : " << c.r << " G : " << c.g << " B : " << c.b;
    show_colour(c);
    change_color_function();
}

// A selected stop's, row's or stage's colour is the one the editor shows,
// ready to be changed.
void light_effect_view::show_selected_colour(rgb_color c)
{
    // Uses change_color_init() and not light_effect_color_label_effect_set_color(): the latter
    // would colour the selected stop or swatch with its own colour again, and for a stop rewrite
    // the pattern file on a mere click.
    change_color_init(c.r, c.g, c.b);
}

void light_effect_view::show_swatch_colours(const six_colour_table& rows, const six_colour_table& stages)
{
    // One loop serves both tables, since they share a type and so a size. Only the panels are
    // touched; the current colour and the edits keep their values.
    for (int i = 0; i < int(rows.r.size()); ++i) {
        const rgb_color row = rows.at(i);
        const rgb_color stage = stages.at(i);
        music_view->show_colour(i, QColor(row.r, row.g, row.b));
        cpu_view->show_colour(i, QColor(stage.r, stage.g, stage.b));
    }
}

// Null for an effect without swatches, which callers have to check before using the result.
effect_swatch_panel* light_effect_view::swatch_panel(int effect) const
{
    if (effect == effect_music)
        return music_view;
    if (effect == effect_cpu)
        return cpu_view;
    return nullptr;
}

// The colour editor edits the selected row or stage, so it shows that
// swatch's colour: when a click selects it, and when its effect is chosen
// again with the swatch still selected.
void light_effect_view::show_selected_swatch_colour()
{
    const effect_swatch_panel* panel = swatch_panel(effect_combo->currentIndex());
    if (!panel || !panel->swatch_selected())
        return;
    const QColor c = panel->swatch_colour(panel->selected_swatch());
    show_selected_colour({c.red(), c.green(), c.blue()});
}

// Only the selection goes: the markers are redrawn with gray borders, while the stops, the file
// and the current colour are unchanged, so nothing is saved or sent.
void light_effect_view::end_stop_selection()
{
    stops_.clear_selection();
    sync_markers();
}

// ---- gradient-stop editor ----------------------------------------------------------

void light_effect_view::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    if (on_palette(at) && palette_enabled) {
        pick_palette(at);
        return;
    }
    // The stop editor takes presses only while it is uncovered.
    if (!on_stop_zone(at) || !stops_cover->isHidden())
        return;
    // Any other result means the editor's state has changed, so the markers are drawn anew. That
    // need not leave a stop selected, hence the separate test before the colour editor follows.
    if (stops_.press(at.x()) == colour_stop_editor::press_result::nothing)
        return;
    sync_markers();
    if (stops_.stop_selected())
        show_selected_colour(stops_.pattern().colour(stops_.selected_stop()));
}

void light_effect_view::mouseMoveEvent(QMouseEvent* event)
{
    // Moving off the band does not end the drag; moves are ignored until the mouse is back on it
    // or the button is released.
    if (!stops_.drag_enabled() || !on_drag_band(event->pos()))
        return;
    // While dragging, only the markers, the bar and the list entry follow. The file and the
    // lighting page wait for mouseReleaseEvent(), which avoids a write for every step of the
    // mouse.
    if (stops_.drag_to(event->pos().x())) {
        sync_markers();
        refresh_stops_gradient();
    }
}

void light_effect_view::mouseReleaseEvent(QMouseEvent*)
{
    if (!stops_.release())
        return;
    // Saving comes before sending: if the write fails, save_selected_pattern() loads the stored
    // pattern back, and the lighting page then receives what the file holds and not the rejected
    // drag.
    save_selected_pattern();
    emit_effect_color_select_btn_rgb_array_function();
}

void light_effect_view::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass that overrides paintEvent() shows its style sheet background only
    // if it draws PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(current_r, current_g, current_b), 4));
    painter.setBrush(Qt::NoBrush);
    // The ring shares its centre, 594, 245, with the palette. Its radius of 77 and pen of 4 reach
    // inwards to about 75, clear of the picture's half width of 70, which matters because child
    // labels paint over the page.
    painter.drawEllipse(QRect(517, 168, 154, 154));
}

// The marker labels follow the editor's slots: one per slot in use, at its
// position's x, in its stop's colour with a white border while selected.
void light_effect_view::sync_markers()
{
    bool created = false;
    for (int slot = 0; slot < colour_stop_editor::slot_count; ++slot) {
        // A reference to the array's pointer, so that creating or clearing a marker below changes
        // the array itself.
        QLabel*& marker = markers[std::size_t(slot)];
        if (!stops_.has_marker(slot)) {
            if (marker) {
                // deleteLater() removes the label only once control is back in the event loop,
                // which suits a call made while a press that began on this very label is being
                // handled. Until then hide() keeps it out of sight, and the null pointer makes a
                // later sync create a new one.
                marker->hide();
                marker->deleteLater();
                marker = nullptr;
            }
            continue;
        }
        if (!marker) {
            marker = new QLabel(this);
            marker->setObjectName(QStringLiteral("stop_marker"));
            created = true;
        }
        // A slot is a marker's place in the array, a position is the stop it stands on. The two
        // differ, so the x and the colour are looked up by position and the selection by slot.
        const int position = stops_.marker_stop(slot);
        marker->setGeometry(colour_stop_editor::stop_x[std::size_t(position)], colour_stop_editor::marker_y,
                            colour_stop_editor::marker_size, colour_stop_editor::marker_size);
        restyle(marker, swatch_style(stops_.pattern().colour(position), 1,
                                     stops_.slot_selected(slot) ? "white" : "gray"));
        // A child created while its parent is already on screen stays hidden until it is shown
        // explicitly.
        marker->show();
    }
    // New markers must not show through the cover of the stop editor.
    if (created && !stops_cover->isHidden())
        stops_cover->raise();
    add_stop_button->setVisible(stops_.editable());
    del_stop_button->setVisible(stops_.editable());
}

// Rebuilds the editor's stops and the display only: nothing is written to the pattern file and no
// signal is sent, so a caller that wants the lighting page to follow has to emit the stops itself.
void light_effect_view::re_clier_color(int pattern_index)
{
    qCDebug(lcLighting) << "relse_clier_btn()";
    stops_.rebuild(pattern_index);
    sync_markers();
    qCDebug(lcLighting) << "relse_clier_btn() finish";
    refresh_stops_gradient();
}

QString light_effect_view::refresh_stops_gradient()
{
    // The text is followed directly by further properties or a closing brace in the sheets below,
    // so it has to be a complete value with its own semicolon.
    const QString text = stops_.pattern().gradient_text();
    restyle(gradient_bar, QStringLiteral("QSlider::groove:horizontal {background:") + text
                              + QStringLiteral("height: 10px; margin: -5px 5px 0px 5px; left: 5px; right: 0px; "
                                               "top:-7px;} ")
                              + handle_style());
    // The open list draws each entry from its background role, the closed combo from its style
    // sheet, so both are set. With nothing selected the index is -1 and the entry is skipped.
    set_pattern_entry_gradient(pattern_combo->currentIndex(), stops_.pattern());
    restyle(pattern_combo, QStringLiteral("QComboBox{border: 1px solid gray;border-style: solid;"
                                          "background-color:")
                               + text + QStringLiteral("}")
                               + QStringLiteral("QComboBox QAbstractItemView::item { min-height: 25px; "
                                                "min-width: 50px;}   ")
                               + QStringLiteral("QComboBox::drop-down{border-color:white;}"));
    return text;
}

void light_effect_view::emit_effect_color_select_btn_rgb_array_function()
{
    qCDebug(lcLighting) << "emit_effect_color_select_btn_rgb_array_function()";
    // A reference to the editor's own arrays. Callers save first, so that a failed write has
    // already been rolled back in them.
    const colour_stop_arrays& arrays = stops_.pattern().stops;
    emit effect_color_select_btn_rgb_array(arrays.stops);
    emit effect_color_select_btn_ishere(arrays.present);
}

readini_map light_effect_view::paraseProfile() const
{
    // Taken from the stops in memory, which during a drag can be ahead of the pattern file.
    return stops_.pattern().to_map();
}

// ADD STOP, DEL STOP and a new colour for the selected stop: the pattern
// file, the bar, the list entry and the lighting page all follow at once.
void light_effect_view::send_stops_after_edit()
{
    sync_markers();
    // Has to precede the two calls below: on a failed write it restores the stored pattern, and
    // the bar and the lighting page then get that one.
    save_selected_pattern();
    refresh_stops_gradient();
    emit_effect_color_select_btn_rgb_array_function();
}

void light_effect_view::color_add_btn_function()
{
    qCDebug(lcLighting) << "color_add_btn_function()";
    // A negative result means no stop was added, so the file is not rewritten and nothing is sent.
    if (stops_.add_stop() < 0)
        return;
    send_stops_after_edit();
}

void light_effect_view::color_del_btn_function()
{
    qCDebug(lcLighting) << "color_del_btn_function()" << stops_.drag_enabled();
    // Negative when nothing was deleted; the pattern and its file then stay untouched.
    if (stops_.delete_selected() < 0)
        return;
    send_stops_after_edit();
}

// ---- saved patterns ----------------------------------------------------------------

void light_effect_view::set_pattern_entry_gradient(int index, const saved_pattern& pattern)
{
    // Covers the -1 of an empty list as well as positions past its end.
    if (index >= 0 && index < pattern_combo->count())
        pattern_combo->setItemData(index, gradient_brush(pattern), Qt::BackgroundRole);
}

void light_effect_view::key_r_insertcombo()
{
    qCDebug(lcLighting) << "key_r_insertcombo()";
    const int count = pattern_folder::count(current_profile_name);
    // Once the combo is connected, a rebuild runs the selection slot: clearing reports -1, which
    // the slot ignores, and the first insert reports 0, which loads and sends the first pattern. A
    // caller that wants another entry selected must choose it afterwards.
    pattern_combo->clear();
    for (int i = 0; i < count; ++i) {
        const saved_pattern pattern = pattern_folder::read(i, current_profile_name);
        // The entries have no text; the gradient in the background is all that tells them apart.
        pattern_combo->insertItem(i, QString());
        set_pattern_entry_gradient(i, pattern);
    }
}

void light_effect_view::key_r_base_layer_combo_function(int index)
{
    qCDebug(lcLighting) << "key_r_base_layer_combo_function()";
    // Looks at the combo and not at the argument: the pattern loaded is the one currently
    // selected, while index is only passed on in the signal.
    if (pattern_combo->currentIndex() < 0)
        return;
    // Load first, since the stops sent next are read from the editor. The pattern's index follows
    // last, when the stops belonging to it are already out.
    key_r_change_all_color_readprofile();
    emit_effect_color_select_btn_rgb_array_function();
    emit effect_r_base_layer_combo_count(index);
    // Otherwise the combo would keep the keyboard focus, and later arrow keys would switch
    // patterns.
    pattern_combo->clearFocus();
}

// Throws away the stops in memory and takes those of the selected pattern's file. Callers make
// sure an entry is selected, and send the stops themselves if the lighting page is to follow.
void light_effect_view::key_r_change_all_color_readprofile()
{
    qCDebug(lcLighting) << "key_r_change_all_color_readprofile()";
    const int position = pattern_combo->currentIndex();
    stops_.load(pattern_folder::read(position, current_profile_name), position);
    sync_markers();
    refresh_stops_gradient();
}

void light_effect_view::save_selected_pattern()
{
    // Entries before first_editable, and the -1 of an empty list, are never written from here.
    const int index = pattern_combo->currentIndex();
    if (index < pattern_folder::first_editable)
        return;
    if (pattern_folder::write(index, current_profile_name, stops_.pattern()))
        return;
    // The edit is undone: the page and what it sends on show the file.
    qCDebug(lcLighting) << "pattern not written:" << index << current_profile_name;
    // Reloaded before the message appears, so the page behind it already shows the restored
    // pattern. Both %1 in the text take the same number: index 3 gives pattern 4 and pattern4.ini.
    key_r_change_all_color_readprofile();
    message_box::warn(tr("Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's "
                         "lightfile/pattern folder cannot be written (write-protected, or the disk is full). The "
                         "pattern stays as it was.")
                          .arg(index + 1));
}

void light_effect_view::key_r_add_insertcombo_function()
{
    qCDebug(lcLighting) << "key_r_add_insertcombo()" << pattern_combo->count();
    // A full list ignores the button without a message.
    if (pattern_combo->count() >= pattern_folder::max_patterns)
        return;
    if (!pattern_folder::add(current_profile_name)) {
        qCDebug(lcLighting) << "pattern not added:" << current_profile_name;
        message_box::warn(tr("Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot "
                             "be written (write-protected, or the disk is full)."));
        return;
    }
    key_r_insertcombo();
    // The rebuild has just selected the first entry, so the new one at the end is chosen
    // explicitly, which also loads and sends it. A list grown from 4 to 5 entries ends on index 4.
    pattern_combo->setCurrentIndex(pattern_combo->count() - 1);
}

void light_effect_view::key_r_dle_insertcombo_function()
{
    // Remembered before anything is rebuilt, because key_r_insertcombo() moves the selection to
    // the first entry.
    const int p = pattern_combo->currentIndex();
    if (p < pattern_folder::first_deletable)
        return;
    qCDebug(lcLighting) << "key_r_dle_insertcombo" << p + 1;
    if (!pattern_folder::remove(p, current_profile_name)) {
        // The list shows what the files hold, the pattern still selected.
        key_r_insertcombo();
        // Uses the range check of set_pattern_index(), as the list was just built anew from the
        // folder and its length is not taken for granted.
        set_pattern_index(p);
        message_box::warn(tr("Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's "
                             "lightfile/pattern folder cannot all be written (write-protected, or the disk is "
                             "full). The patterns stay as they were.")
                              .arg(p + 1));
        return;
    }
    key_r_insertcombo();
    // Deleting index 4 selects index 3. If the entry before is index 0, this changes nothing, and
    // the rebuild has already loaded it.
    pattern_combo->setCurrentIndex(p - 1);
}

void light_effect_view::set_pattern_index(int index)
{
    // setCurrentIndex() would answer an index outside the list by deselecting everything, leaving
    // no pattern to edit or save.
    if (index < 0 || index >= pattern_combo->count()) {
        qCDebug(lcLighting) << "set_pattern_index() outside the list:" << index;
        return;
    }
    pattern_combo->setCurrentIndex(index);
}

void light_effect_view::light_effect_fist_load()
{
    // Called directly because the combo was filled before its signal was connected: its first
    // entry is selected but not yet loaded, and selecting it again would report no change.
    key_r_base_layer_combo_function(0);
}

void light_effect_view::reload_pattern_combo()
{
    key_r_insertcombo();
    // Sends the pattern once more when the list is complete, without relying on the combo to
    // report a change during the rebuild.
    key_r_base_layer_combo_function(0);
}

void light_effect_view::reload_pattern()
{
    qCDebug(lcLighting) << "reload_pattern()";
    // No explicit load is needed: with at least one pattern present, the rebuild selects the first
    // entry, and the connected slot loads and sends it.
    key_r_insertcombo();
}
