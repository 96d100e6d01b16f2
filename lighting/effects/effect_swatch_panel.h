#pragma once

#include "lighting/effects/effect_panel.h"

#include <QColor>
#include <QVector>

// A panel with six colour swatches (the Sound Control rows, the System
// Temperature stages): a click selects a swatch or lets it go again, and a
// colour picked in the colour editor goes into the selected swatch and is
// sent as code 70 + its index.
class effect_swatch_panel : public effect_panel
{
    Q_OBJECT
public:
    static constexpr int none_selected = 9;

    int selected_swatch() const { return selected_; }
    bool swatch_selected() const { return selected_ != none_selected; }
    QColor swatch_colour(int index) const { return colours_.value(index); }
    // The swatch shows the colour the lighting page holds for it; sends
    // nothing. Indexes outside the panel are ignored.
    void show_colour(int index, const QColor& colour);

signals:
    // A click selected a swatch.
    void swatch_chosen();

protected:
    // Clicks inside `deselect_area` that hit no swatch let the selection go;
    // clicks elsewhere are ignored.
    effect_swatch_panel(QWidget* parent, const QRect& geometry, const QRect& deselect_area);

    void add_swatches(const QVector<panel_swatch>& swatches);
    const QVector<QLabel*>& swatches() const { return swatch_labels_; }

    // Stores the colour in the selected swatch and sends 70 + its index;
    // does nothing while no swatch is selected.
    void set_selected_colour(int r, int g, int b);
    // Every swatch back to its first colour, none selected.
    void restore_initial_colours();

    void mousePressEvent(QMouseEvent* event) override;

private:
    void select(int index);
    void redraw();

    QRect deselect_area_;
    QVector<QLabel*> swatch_labels_;
    QVector<QColor> colours_;
    QVector<QColor> initial_colours_;
    int selected_ = none_selected;
};
