/*
 * Builds the tab bar and turns tab releases and profile hot keys into two signals: which page to
 * show and which profile is current. The section tabs are plain buttons whose look is swapped
 * between two style sheets, while the profile and page tabs are checkable buttons in exclusive
 * groups. keyboard_section_ gates the signals of the page tabs, and current_profile_ filters out
 * repeated profile selections. Clicks and hot keys meet in main_set_profile_ctrl(), which reads
 * the checked tab, so the tab must be checked before that call.
 */
#include "main_menu.h"

#include "app/globals.h"
#include "app/style_text.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcMenu, "z9.app.menu", QtInfoMsg)

namespace {

// Tabs are 103 x 24: a small font keeps the longer translations whole.
constexpr int tab_font_pixels = 12;
constexpr int tab_width = 103;
constexpr int tab_height = 24;
constexpr int first_column_x = 32;
// Tabs 103 wide on a step of 112 leave a gap of 9 pixels; the sixth starts at 32 + 5 * 112 = 592
// and ends at 695, left of the logo at 727.
constexpr int column_step = 112;
constexpr int section_row_y = 5;
constexpr int profile_row_y = 40;
constexpr int page_row_y = 77;

const char section_picture[] = "Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_32.32.png";
const char profile_picture[] = "Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.67.png";
const char page_picture[] = "Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.104.png";
const char logo_picture[] = "Image/UI-Design-2016_Keyboard_out_458on_26.709.png";

// QT_TRANSLATE_NOOP only marks the texts for extraction; set_texts() translates them at run time
// in the same context. If profile_count grew without new entries here, the remaining pointers
// would be null.
const char* const profile_texts[main_menu::profile_count] = {
    QT_TRANSLATE_NOOP("main_menu", "PROFILE 1"), QT_TRANSLATE_NOOP("main_menu", "PROFILE 2"),
    QT_TRANSLATE_NOOP("main_menu", "PROFILE 3"), QT_TRANSLATE_NOOP("main_menu", "PROFILE 4"),
    QT_TRANSLATE_NOOP("main_menu", "PROFILE 5"), QT_TRANSLATE_NOOP("main_menu", "PROFILE 6"),
};

QString picture_url(const char* picture)
{
    return style_text::picture_url(QLatin1String(picture));
}

QString selected_tab_style(const char* picture)
{
    return QStringLiteral("border-image: ") + picture_url(picture) + QStringLiteral("; color:red; font-family:")
           + ui_font_family;
}

QString plain_tab_style()
{
    return QStringLiteral("color:rgba(100,100,100,255); background:transparent; font-family:") + ui_font_family;
}

// This sheet has selectors, so Qt itself changes the look as the tab is checked or unchecked and
// no slot has to swap styles.
QString checkable_tab_style(const char* picture)
{
    return QStringLiteral("QPushButton {font-family:") + ui_font_family
           + QStringLiteral("; color:rgba(100,100,100,255); background: transparent;} ")
           + QStringLiteral("QPushButton:checked{font-family:") + ui_font_family
           + QStringLiteral("; color: red; border-image: ") + picture_url(picture) + QStringLiteral(";}");
}

QPushButton* make_tab(QWidget* parent, int column, int y, const QString& style)
{
    auto* tab = new QPushButton(parent);
    tab->setGeometry(first_column_x + column * column_step, y, tab_width, tab_height);
    // The tab's own font, so that it survives every change of style text.
    QFont small = tab->font();
    small.setPixelSize(tab_font_pixels);
    tab->setFont(small);
    tab->setStyleSheet(style);
    return tab;
}

} // namespace

main_menu::main_menu(QWidget* parent)
    : QWidget(parent)
    , selected_section_style_(selected_tab_style(section_picture))
    , plain_style_(plain_tab_style())
    , checkable_section_style_(checkable_tab_style(section_picture))
    , checkable_profile_style_(checkable_tab_style(profile_picture))
    , checkable_page_style_(checkable_tab_style(page_picture))
{
    // The bar paints nothing of its own: the header band shows through.
    setGeometry(0, 0, 1200, 110);

    keyboard_tab_ = make_tab(this, 0, section_row_y, selected_section_style_);
    connect(keyboard_tab_, &QPushButton::released, this, &main_menu::main_keyboard_function);
    macros_tab_ = make_tab(this, 1, section_row_y, plain_style_);
    connect(macros_tab_, &QPushButton::released, this, &main_menu::main_macros_function);

    profile_group_ = new QButtonGroup(this);
    profile_group_->setExclusive(true);
    // Button ids run one ahead of the array indices: the tab at index 2 gets id 3, which
    // checkedId() later returns as the profile number.
    for (int i = 0; i < profile_count; ++i) {
        QPushButton* tab = make_tab(this, i, profile_row_y, checkable_profile_style_);
        tab->setObjectName(QString::number(i + 1));
        tab->setCheckable(true);
        profile_group_->addButton(tab, i + 1);
        connect(tab, &QPushButton::released, this, &main_menu::main_set_profile_ctrl);
        profile_tabs_[i] = tab;
    }
    // setChecked() does not emit released, so the first profile is marked without being announced;
    // it matches the starting value 1 of current_profile_.
    profile_tabs_[0]->setChecked(true);

    page_group_ = new QButtonGroup(this);
    page_group_->setExclusive(true);
    customize_tab_ = make_tab(this, 0, page_row_y, checkable_page_style_);
    customize_tab_->setCheckable(true);
    customize_tab_->setChecked(true);
    page_group_->addButton(customize_tab_);
    connect(customize_tab_, &QPushButton::released, this, &main_menu::main_customize_fanction);
    lighting_tab_ = make_tab(this, 1, page_row_y, checkable_page_style_);
    lighting_tab_->setCheckable(true);
    page_group_->addButton(lighting_tab_);
    connect(lighting_tab_, &QPushButton::released, this, &main_menu::main_lighting_function);

    logo_ = new QLabel(this);
    logo_->setGeometry(727, 26, 75, 75);
    logo_->setStyleSheet(QStringLiteral("border-image: ") + picture_url(logo_picture) + QStringLiteral(";"));

    set_texts();
}

void main_menu::set_texts()
{
    keyboard_tab_->setText(tr("KEYBOARD"));
    macros_tab_->setText(tr("MACROS"));
    for (int i = 0; i < profile_count; ++i)
        profile_tabs_[i]->setText(tr(profile_texts[i]));
    customize_tab_->setText(tr("CUSTOMIZE"));
    lighting_tab_->setText(tr("LIGHTING"));
}

void main_menu::set_page_tabs_visible(bool visible)
{
    customize_tab_->setVisible(visible);
    lighting_tab_->setVisible(visible);
}

void main_menu::set_profile_tabs_visible(bool visible)
{
    for (QPushButton* tab : profile_tabs_)
        tab->setVisible(visible);
}

// Brings back the tabs that main_menu_set_all_close() or the macros section had hidden. Checking
// CUSTOMIZE unchecks LIGHTING through the group but emits no release, so page_keyboard is the one
// page reported.
void main_menu::main_keyboard_function()
{
    keyboard_section_ = true;
    macros_tab_->setStyleSheet(plain_style_);
    set_page_tabs_visible(true);
    customize_tab_->setChecked(true);
    set_profile_tabs_visible(true);
    keyboard_tab_->setStyleSheet(selected_section_style_);
    emit msg_to_nimb_set_view(page_keyboard);
}

void main_menu::main_lighting_function()
{
    if (keyboard_section_)
        emit msg_to_nimb_set_view(page_lighting);
}

void main_menu::main_macros_function()
{
    keyboard_section_ = false;
    keyboard_tab_->setStyleSheet(plain_style_);
    macros_tab_->setStyleSheet(selected_section_style_);
    set_page_tabs_visible(false);
    set_profile_tabs_visible(true);
    emit msg_to_nimb_set_view(page_macros);
}

void main_menu::main_customize_fanction()
{
    if (keyboard_section_)
        emit msg_to_nimb_set_view(page_customize);
}

void main_menu::main_set_profile_ctrl()
{
    // Qt updates the check before it emits released, so checkedId() already names the new tab.
    // Releasing the current tab again, or dragging the pressed mouse off a tab, leaves the id as
    // it was, and the comparison below drops it.
    const int profile = profile_group_->checkedId();
    qCDebug(lcMenu) << "main_set_profile_ctrl()" << profile;
    if (profile == current_profile_)
        return;
    // Stored before the signal, so that a slot asking current_profile() gets the new number.
    current_profile_ = profile;
    emit main_menu_sat_use_file_name(profile);
}

void main_menu::hot_key_change_profile_number(int index)
{
    qCDebug(lcMenu) << "hot_key_change_profile_number()" << index;
    // The key report decides the index; one outside the six tabs selects nothing.
    if (index < 0 || index >= profile_count)
        return;
    // Checking a tab from code emits no release, so the shared slot is called by hand. Index 3
    // checks the tab with id 4, and profile 4 is reported unless it was current.
    profile_tabs_[index]->setChecked(true);
    main_set_profile_ctrl();
}

// Only the look changes: keyboard_section_ and current_profile_ keep their values, so a hot key
// can still change the profile while its tab is hidden.
void main_menu::main_menu_set_all_close()
{
    qCDebug(lcMenu) << "main_menu_set_all_close()";
    keyboard_tab_->setStyleSheet(plain_style_);
    macros_tab_->setStyleSheet(plain_style_);
    set_page_tabs_visible(false);
    set_profile_tabs_visible(false);
}

void main_menu::change_language_main_menu()
{
    set_texts();
    keyboard_tab_->setStyleSheet(checkable_section_style_);
    macros_tab_->setStyleSheet(checkable_section_style_);
    for (QPushButton* tab : profile_tabs_)
        tab->setStyleSheet(checkable_profile_style_);
    customize_tab_->setStyleSheet(checkable_page_style_);
    lighting_tab_->setStyleSheet(checkable_page_style_);
    update();
}
