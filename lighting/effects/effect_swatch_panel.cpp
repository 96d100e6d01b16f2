/*
 * Keeps a row of colour swatches of which at most one is selected. Labels, current colours and
 * first colours sit in three lists that share one index, so they must grow together. A click
 * changes the selection, and a colour set afterwards is stored in the selected swatch, drawn and
 * then sent as a code. Each change of colour or selection ends in redraw, which styles all
 * swatches anew.
 */
#include "lighting/effects/effect_swatch_panel.h"

#include "lighting/effects/effect_panel_log.h"
#include "lighting/effects/restyle.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int swatch_size = 24;

QString swatch_style(const QColor& colour, bool selected)
{
    QString style = QStringLiteral("background-color:rgb(%1,%2,%3);")
                        .arg(colour.red()).arg(colour.green()).arg(colour.blue());
    if (selected)
        style += QStringLiteral(" border:1px solid white");
    return style;
}

} // namespace

effect_swatch_panel::effect_swatch_panel(QWidget* parent, const QRect& geometry, const QRect& deselect_area)
    : effect_panel(parent, geometry)
    , deselect_area_(deselect_area)
{
}

void effect_swatch_panel::add_swatches(const QVector<panel_swatch>& swatches)
{
    for (const panel_swatch& swatch : swatches) {
        add_caption(swatch.caption);
        auto* label = new QLabel(this);
        // The size before the append is the swatch's index, so names start at swatch_0.
        label->setObjectName(QStringLiteral("swatch_%1").arg(swatch_labels_.size()));
        label->setGeometry(QRect(swatch.at, QSize(swatch_size, swatch_size)));
        swatch_labels_.append(label);
        colours_.append(swatch.initial);
        initial_colours_.append(swatch.initial);
    }
    redraw();
}

void effect_swatch_panel::redraw()
{
    for (int i = 0; i < swatch_labels_.size(); ++i)
        restyle(swatch_labels_[i], swatch_style(colours_[i], i == selected_));
}

void effect_swatch_panel::select(int index)
{
    selected_ = index;
    redraw();
}

void effect_swatch_panel::set_selected_colour(int r, int g, int b)
{
    // The upper bound also catches none_selected: 9 is past the last index as long as the panel
    // has no more than nine swatches.
    if (selected_ < 0 || selected_ >= colours_.size())
        return;
    // Channels are limited to 0..255, so 300 becomes 255 and -5 becomes 0. The colour is stored
    // before the code is sent, so a receiver reading swatch_colour gets the new one; swatch 2
    // sends 72.
    colours_[selected_] = QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    redraw();
    send_setting_code(panel_code::colour_slot + selected_);
}

void effect_swatch_panel::show_colour(int index, const QColor& colour)
{
    if (index < 0 || index >= colours_.size())
        return;
    colours_[index] = colour;
    redraw();
}

void effect_swatch_panel::restore_initial_colours()
{
    // No redraw is needed here, because select does it after the colours are back. No code is
    // sent.
    colours_ = initial_colours_;
    // Nothing shows as selected afterwards, so nothing stays selected: a
    // colour picked next must not land in a swatch the user cannot see chosen.
    select(none_selected);
}

void effect_swatch_panel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    qCDebug(lcPanels) << "mousePressEvent()" << at.x() << at.y();
    for (int i = 0; i < swatch_labels_.size(); ++i) {
        // The labels are direct children, so their geometry is in the same coordinates as the
        // click position.
        if (swatch_labels_[i]->geometry().contains(at)) {
            // A click on the selected swatch lets it go; any other swatch
            // becomes the selected one.
            select(selected_ == i ? none_selected : i);
            // The signal is emitted only when the click left a swatch selected, not when it let
            // one go.
            if (swatch_selected())
                emit swatch_chosen();
            return;
        }
    }
    // Reached only when no swatch was hit, so a swatch inside the deselect area still takes its
    // own clicks.
    if (deselect_area_.contains(at))
        select(none_selected);
}
