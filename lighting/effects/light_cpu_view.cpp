/*
 * Builds the System Temperature panel from a table of six swatches, adding beside each one a label
 * with the stage's lower bound. Swatches, labels and stage_celsius share one index, 0 to 5, so a
 * stage has to keep its place in all three. The unit button flips fahrenheit_ and show_unit then
 * redraws the button and all labels from it; the Celsius bounds themselves never change.
 */
#include "lighting/effects/light_cpu_view.h"

#include "lighting/effects/effect_panel_log.h"
#include "lighting/effects/restyle.h"
#include "lighting/effects/temperature_stages.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

const QString celsius_picture = QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_316.469.png");
const QString fahrenheit_picture = QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-J9-RGB_SYNCHRONIZE_2_316.469.png");

// Lower bound of each stage in degrees Celsius.
constexpr std::array<int, 6> stage_celsius{ 40, 46, 52, 58, 64, 70 };

constexpr int stage_label_offset = 30;   // from the swatch's left edge

// Throws for a stage outside the table if at() is the standard container's; the swatch table below
// passes 0 to 5.
QColor default_stage_colour(int stage)
{
    const rgb_color c = default_temperature_stages().at(stage);
    return QColor(c.r, c.g, c.b);
}

// Each stage's caption and swatch, in the stage's default colour.
const QVector<panel_swatch>& stage_swatches()
{
    // Built on the first call and kept for later panels. QT_TRANSLATE_NOOP only marks the captions
    // for the translation tools; the strings stored here are still the source text.
    static const QVector<panel_swatch> swatches{
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 1"), { 38, 20, 150, 24 } }, { 38, 50 }, default_stage_colour(0) },
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 2"), { 168, 20, 150, 24 } }, { 168, 50 }, default_stage_colour(1) },
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 3"), { 298, 20, 150, 24 } }, { 298, 50 }, default_stage_colour(2) },
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 4"), { 38, 90, 150, 24 } }, { 38, 125 }, default_stage_colour(3) },
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 5"), { 168, 90, 150, 24 } }, { 168, 125 }, default_stage_colour(4) },
        { { QT_TRANSLATE_NOOP("light_cpu_view", "TEMPERATURE 6"), { 298, 90, 150, 24 } }, { 298, 125 }, default_stage_colour(5) },
    };
    return swatches;
}

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_cpu_view", "ZQ RGB SYNC"), { 38, 180, 130, 12 } };

// "40 °C", or the same stage in Fahrenheit: "104 °F", "114.8 °F", ...
QString stage_text(int celsius, bool fahrenheit)
{
    // The 9.0 keeps the arithmetic in floating point: 46 gives 46 × 9.0 / 5.0 + 32.0 = 114.8,
    // where integers would cut 82.8 to 82.
    const double value = fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
    // QString::number drops trailing zeros, so 40 °C shows as "104" and not "104.0".
    return QString::number(value) + QStringLiteral(" \u00B0") + (fahrenheit ? QLatin1Char('F') : QLatin1Char('C'));
}

} // namespace

light_cpu_view::light_cpu_view(QWidget* parent)
    : effect_swatch_panel(parent, { 0, 0, 475, 220 }, QRect())
{
    add_swatches(stage_swatches());
    // Runs after add_swatches because each label takes its position from a swatch that already
    // exists.
    for (int i = 0; i < swatches().size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("stage_%1").arg(i));
        // Shifts the swatch's rectangle 30 pixels right and widens it by 76, keeping its top and
        // height. The label of a swatch at x = 38 starts at x = 68.
        label->setGeometry(swatches()[i]->geometry().translated(stage_label_offset, 0).adjusted(0, 0, 76, 0));
        label->setStyleSheet(label_style());
        stage_labels_.append(label);
    }
    unit_toggle_ = new QPushButton(this);
    unit_toggle_->setObjectName(QStringLiteral("effect_cpu_temperature_btn_function"));
    unit_toggle_->setGeometry(415, 20, 52, 20);
    // Both flags are off so that Enter, pressed in a dialog holding this panel, does not flip the
    // unit.
    unit_toggle_->setDefault(false);
    unit_toggle_->setAutoDefault(false);
    connect(unit_toggle_, &QPushButton::released, this, &light_cpu_view::effect_cpu_temperature_btn_function);
    add_option_row(fan_link_row(fan_caption));
    // Comes last, as it needs the button and all six labels; it gives the labels their first text.
    show_unit();
}

void light_cpu_view::set_temperature_color(int r, int g, int b)
{
    // Applies to whichever swatch is selected, so the stage has to be chosen before its colour is
    // picked.
    set_selected_colour(r, g, b);
}

void light_cpu_view::effect_btn_cpu_function()
{
    qCDebug(lcPanels) << "effect_btn_cpu_function()";
    send_setting_code(0);
}

void light_cpu_view::effect_btn_gpu_function()
{
    qCDebug(lcPanels) << "effect_btn_gpu_function()";
    send_setting_code(1);
}

void light_cpu_view::effect_cpu_temperature_btn_function()
{
    qCDebug(lcPanels) << "effect_cpu_temperature_btn_function()";
    fahrenheit_ = !fahrenheit_;
    show_unit();
}

void light_cpu_view::show_unit()
{
    // The picture shows the unit in use, not the one a click would switch to.
    restyle(unit_toggle_, picture_style(fahrenheit_ ? fahrenheit_picture : celsius_picture));
    for (int i = 0; i < stage_labels_.size(); ++i)
        stage_labels_[i]->setText(stage_text(stage_celsius[i], fahrenheit_));
}
