/*
 * Builds a settings panel's widgets from row data and turns user input into calls of
 * send_setting_code. Each option row is kept in option_rows_, and its index there is the row
 * number that the button handlers and show_option use. Releasing a button goes through
 * press_option, which lights the button and sends its code; show_option only lights, so restoring
 * a value sends nothing back. Captions are remembered with their untranslated text, from which
 * retranslate_view sets them again.
 */
#include "lighting/effects/effect_panel.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "lighting/effects/effect_panel_log.h"
#include "lighting/effects/restyle.h"
#include "platform/caption_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSlider>

namespace {

using style_text::picture_url;

const QString on_picture = QStringLiteral("Image/eff/fully_lighted/UI-Design-2016_Keyboard_out on_573.490.png");
const QString off_picture = QStringLiteral("Image/eff/fully_lighted/UI-Design-2016_Keyboard_out off_573.490.png");

constexpr int option_button_size = 20;
// The caption boxes are 12 to 15 pixels high and sized for narrow fonts.
constexpr caption_sizes label_sizes{11, 8};
constexpr int slider_width = 130;
constexpr int slider_height = 10;

// A thin dark groove, red up to a round white knob, within the 10-pixel
// height of the slider.
const QString slider_style = QStringLiteral(
    "QSlider::groove:horizontal{height:4px; background:rgb(58,61,70); border-radius:2px;}"
    "QSlider::sub-page:horizontal{background:rgb(214,32,48); border-radius:2px;}"
    "QSlider::handle:horizontal{width:10px; margin:-3px 0; border-radius:5px; background:white;}");

// The leading semicolon ends the last declaration of the given style, which current_label_style
// leaves open.
QString with_pixel_size(const QString& style, int pixel_size)
{
    return style + QStringLiteral("; font-size:%1px").arg(pixel_size);
}

} // namespace

effect_panel::effect_panel(QWidget* parent, const QRect& geometry, caption_font family, backdrop fill)
    : QWidget(parent)
    , on_style_(picture_style(on_picture))
    , off_style_(picture_style(off_picture))
    , font_(family)
{
    // caption_family reads font_ here, so font_ has to be set in the initializer list.
    label_style_ = with_pixel_size(current_label_style(), label_sizes.usual);
    // An unlit button that shows the on picture while it is held down.
    held_off_style_ = QStringLiteral("QPushButton{border-image: ") + picture_url(off_picture)
                      + QStringLiteral("; background:transparent;}QPushButton:pressed{border-image: ")
                      + picture_url(on_picture) + QStringLiteral("; background:transparent;}");
    qCDebug(lcPanels) << "app_location" << application_folder;
    if (fill == backdrop::style_sheet) {
        // A QWidget subclass paints its style sheet background only when asked.
        setAttribute(Qt::WA_StyledBackground, true);
        // The QWidget selector reaches child widgets too; the option buttons override it with the
        // transparent background of their own style sheets.
        setStyleSheet(QStringLiteral("QWidget{background-color: rgb(15, 15, 15);}"));
    } else {
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
    }
    // A child widget does not paint its palette's Window colour by itself, so the black backdrop
    // depends on this.
    setAutoFillBackground(true);
    setGeometry(geometry);
}

// The declarations have no selector and so hold for every state of the button. held_off_style_
// needs selectors because its picture changes with :pressed.
QString effect_panel::picture_style(const QString& picture)
{
    return QStringLiteral("border-image: ") + picture_url(picture) + QStringLiteral("; background:transparent;");
}

// ui_font_family is read on each call, which lets retranslate_view pick up a changed UI font.
QString effect_panel::caption_family() const
{
    return font_ == caption_font::arial_unicode ? QStringLiteral("Arial Unicode MS") : ui_font_family;
}

QString effect_panel::current_label_style() const
{
    return QStringLiteral("color:white;  font-family:") + caption_family();
}

// The style carries the pixel size itself: a font set on the panel would
// give way to the style sheet of the page the panel sits on.
void effect_panel::show_caption(QLabel* label, const char* text) const
{
    // metaObject() is virtual and names the derived panel only once that panel's constructor body
    // runs. Captions added from this class's own constructor would be looked up under effect_panel
    // instead.
    const QString translated = QCoreApplication::translate(metaObject()->className(), text);
    // The text is fitted to the label's present width, so the label needs its geometry before this
    // call, as add_caption arranges.
    const fitted_caption fitted =
        fit_caption(QFont(caption_family()), translated, label->contentsRect().width(), label_sizes);
    label->setText(fitted.text);
    label->setStyleSheet(with_pixel_size(current_label_style(), fitted.pixel_size));
}

QLabel* effect_panel::add_caption(const panel_caption& caption)
{
    // A row or option without a caption yields a null label, which is stored as such;
    // set_row_visible tests for it.
    if (!caption.text)
        return nullptr;
    auto* label = new QLabel(this);
    label->setGeometry(caption.rect);
    show_caption(label, caption.text);
    // Only the pointer to the text is kept, so the text must outlive the panel, as a string
    // literal does.
    captions_.append({ label, caption.text });
    return label;
}

int effect_panel::add_option_row(const panel_option_row& row)
{
    // The size before the append is the index the new row will get.
    const int number = option_rows_.size();
    option_row_widgets widgets{ row, add_caption(row.caption), {}, {} };
    for (int i = 0; i < static_cast<int>(row.options.size()); ++i) {
        const panel_option& option = row.options[i];
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(option.slot_name));
        button->setGeometry(QRect(option.at, QSize(option_button_size, option_button_size)));
        // With both flags off, Enter in a dialog does not press an option button.
        button->setDefault(false);
        button->setAutoDefault(false);
        // The handler captures the row number and option index, not a reference into option_rows_,
        // because adding further rows can move the elements.
        connect(button, &QPushButton::released, this, [this, number, i] { press_option(number, i); });
        widgets.buttons.append(button);
        widgets.labels.append(add_caption(option.caption));
    }
    // The append must come before light_option, which looks the row up in option_rows_ by its
    // number.
    option_rows_.append(widgets);
    light_option(number, row.initially_on);
    // The fan link row is recognised by the code of its first option, so the linking option has to
    // be listed first for show_fan_link to find the row.
    if (!row.options.empty() && row.options.front().code == panel_code::fan_link)
        fan_link_row_ = number;
    return number;
}

QSlider* effect_panel::add_slider_row(const panel_slider_row& row)
{
    add_caption(row.caption);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QLatin1String(row.slot_name));
    slider->setGeometry(QRect(row.at, QSize(slider_width, slider_height)));
    slider->setStyleSheet(slider_style);
    // Range and starting value are set before valueChanged is connected, so building the panel
    // sends no code.
    slider->setRange(0, 4);
    slider->setValue(4);
    add_caption(row.low);
    add_caption(row.high);
    // The handler outlives the row reference, so it captures these two values instead. With code
    // base 30, moving the slider to 3 sends 33.
    const char* slot_name = row.slot_name;
    const int code_base = row.code_base;
    connect(slider, &QSlider::valueChanged, this, [this, slot_name, code_base](int value) {
        qCDebug(lcPanels).nospace() << slot_name << "() " << value;
        send_setting_code(code_base + value);
    });
    return slider;
}

// Restyles the whole row, which keeps at most one button lit. An index outside the row, such as
// -1, makes buttons.value() return null; that matches no button, so all of them go unlit.
void effect_panel::light_option(int row, int index)
{
    const option_row_widgets& widgets = option_rows_[row];
    const QString& unlit = widgets.data.on_while_pressed ? held_off_style_ : off_style_;
    for (QPushButton* button : widgets.buttons)
        restyle(button, button == widgets.buttons.value(index) ? on_style_ : unlit);
}

// Handles a user's choice: the row shows it first, then the code goes out through the derived
// panel. A row without a highlight_name skips the second debug line.
void effect_panel::press_option(int row, int index)
{
    const option_row_widgets& widgets = option_rows_[row];
    const panel_option& option = widgets.data.options[index];
    qCDebug(lcPanels).nospace() << (option.log_name ? option.log_name : option.slot_name) << "()";
    if (widgets.data.highlight_name)
        qCDebug(lcPanels).nospace() << widgets.data.highlight_name << "() " << option.shown_for;
    light_option(row, index);
    send_setting_code(option.code);
}

void effect_panel::show_fan_link(bool linked)
{
    // The row number stays -1 in a panel without a fan link row. The values 1 and 0 are matched
    // against shown_for of the options, not against their positions.
    if (fan_link_row_ >= 0)
        show_option(fan_link_row_, linked ? 1 : 0);
}

void effect_panel::show_option(int row, int value)
{
    const option_row_widgets& widgets = option_rows_[row];
    if (widgets.data.highlight_name)
        qCDebug(lcPanels).nospace() << widgets.data.highlight_name << "() " << value;
    // Translates a value into a button index, which can differ: in the fan link row value 0
    // belongs to NO, at index 1. An unmatched value leaves -1, and if two options share a value
    // the later one is lit.
    int lit = -1;
    for (int i = 0; i < static_cast<int>(widgets.data.options.size()); ++i) {
        if (widgets.data.options[i].shown_for == value)
            lit = i;
    }
    light_option(row, lit);
}

void effect_panel::set_row_visible(int row, bool visible)
{
    const option_row_widgets& widgets = option_rows_[row];
    if (widgets.caption)
        widgets.caption->setVisible(visible);
    for (QPushButton* button : widgets.buttons)
        button->setVisible(visible);
    for (QLabel* label : widgets.labels) {
        if (label)
            label->setVisible(visible);
    }
}

void effect_panel::retranslate_view()
{
    // The stored style is rebuilt as well, so label_style() returns the current font from here on.
    // The loop reaches only labels made by add_caption.
    label_style_ = with_pixel_size(current_label_style(), label_sizes.usual);
    for (const auto& caption : captions_)
        show_caption(caption.first, caption.second);
}
