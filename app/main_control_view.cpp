/*
 * Builds the row of picture buttons from one table and connects each to its own slot. The table,
 * the button array, the stored styles and the slot list all share one index, so a button's place
 * must agree in all of them. A release either opens a web page through the desktop or emits a
 * signal that the owner must connect. The style texts are built once, at construction, from the
 * font family set at that time, so ui_font_family needs its value before this view is created.
 */
#include "main_control_view.h"

#include "app/globals.h"
#include "app/maker_pages.h"
#include "app/style_text.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcControl, "z9.app.control", QtInfoMsg)

namespace {

// The tooltip is the untranslated source text, only marked for translation here. tr() looks it up
// at each use, which lets the same row serve again after a language change.
struct button_row
{
    int x;
    const char* tooltip;
    const char* normal_picture;
    const char* pressed_picture;
};

// Left to right, in the order of the class's button array.
const button_row button_rows[] = {
    {0, QT_TRANSLATE_NOOP("main_control_view", "Reset"),
     "Image/UI-Design-2016_Keyboard_out_03_W985.16.png", "Image/UI-Design-2016_Keyboard_out_03_R985.16.png"},
    {38, QT_TRANSLATE_NOOP("main_control_view", "Customer Service"),
     "Image/UI-Design-2016_Keyboard_out_05_W1023.16.png", "Image/UI-Design-2016_Keyboard_out_05_R1023.16.png"},
    {76, QT_TRANSLATE_NOOP("main_control_view", "Product Information"),
     "Image/UI-Design-2016_Keyboard_out_07_W1063.16.png", "Image/UI-Design-2016_Keyboard_out_07_R1063.16.png"},
    {114, QT_TRANSLATE_NOOP("main_control_view", "Close"),
     "Image/UI-Design-2016_Keyboard_out_09_W1102.16.png", "Image/UI-Design-2016_Keyboard_out_09_R1102.16.png"},
    {152, QT_TRANSLATE_NOOP("main_control_view", "Settings"),
     "Image/UI-Design-2016_Keyboard_out_11_W1141.16.png", "Image/UI-Design-2016_Keyboard_out_11_R1141.16.png"},
};

// Indexes into button_rows; they must be changed together with the row order.
constexpr int reset_button = 0;
constexpr int settings_button = 4;
// The rows start 38 pixels apart, which leaves a gap of 6 between buttons. The last one ends at
// 152 + 32 = 184, inside the strip's width of 200.
constexpr int button_width = 32;
constexpr int button_height = 33;

QString button_style(const button_row& row)
{
    return QStringLiteral("QPushButton{border-image: ")
           + style_text::picture_url(QLatin1String(row.normal_picture))
           + QStringLiteral("; font-family:") + ui_font_family + QStringLiteral(";}")
           + QStringLiteral("QPushButton:pressed{border-image: ")
           + style_text::picture_url(QLatin1String(row.pressed_picture))
           + QStringLiteral("; font-family:") + ui_font_family + QStringLiteral(";}");
}

} // namespace

main_control_view::main_control_view(QWidget* parent)
    : QWidget(parent)
{
    // The strip paints nothing of its own: the header band shows through.
    setGeometry(0, 0, 200, 45);
    qCDebug(lcControl) << "main_control_view_init_view()";

    using slot = void (main_control_view::*)();
    // Follows the order of button_rows, not that of the slot declarations: index 3 (Close) takes
    // the x slot and index 4 (Settings) the box slot. Swapping two entries would still compile but
    // would give the buttons each other's actions.
    const slot on_release[button_count] = {
        &main_control_view::rmain_re_btn_fanction, &main_control_view::rmain_r_btn_fanction,
        &main_control_view::rmain_qu_btn_fanction, &main_control_view::rmain_x_btn_fanction,
        &main_control_view::rmain_box_btn_fanction,
    };
    for (int i = 0; i < button_count; ++i) {
        const button_row& row = button_rows[i];
        buttons_[i] = new QPushButton(QString(), this);
        styles_[i] = button_style(row);
        buttons_[i]->setGeometry(row.x, 0, button_width, button_height);
        buttons_[i]->setStyleSheet(styles_[i]);
        buttons_[i]->setToolTip(tr(row.tooltip));
        connect(buttons_[i], &QPushButton::released, this, on_release[i]);
    }
    // Reset starts hidden and appears only after set_rmain_re_btn(0).
    buttons_[reset_button]->hide();
}

void main_control_view::set_rmain_re_btn(int hidden)
{
    qCDebug(lcControl) << "set_rmain_re_btn" << hidden;
    buttons_[reset_button]->setHidden(hidden != 0);
}

void main_control_view::set_settings_button_shown(bool shown)
{
    buttons_[settings_button]->setVisible(shown);
}

void main_control_view::change_language_main_control()
{
    for (int i = 0; i < button_count; ++i) {
        buttons_[i]->setToolTip(tr(button_rows[i].tooltip));
        buttons_[i]->setStyleSheet(styles_[i]);
    }
}

void main_control_view::rmain_re_btn_fanction()
{
    qCDebug(lcControl) << "rmain_re_btn_fanction()";
    emit main_control_re_btn();
}

void main_control_view::rmain_r_btn_fanction()
{
    qCDebug(lcControl) << "rmain_r_btn_fanction()";
    QDesktopServices::openUrl(maker_pages::customer_service_page());
}

void main_control_view::rmain_qu_btn_fanction()
{
    qCDebug(lcControl) << "rmain_qu_btn_fanction()";
    QDesktopServices::openUrl(maker_pages::product_page());
}

void main_control_view::rmain_box_btn_fanction()
{
    qCDebug(lcControl) << "rmain_box_btn_fanction()";
    emit main_control_box_btn();
}

void main_control_view::rmain_x_btn_fanction()
{
    qCDebug(lcControl) << "rmain_x_btn_fanction()";
    emit main_control_x_btn();
}
