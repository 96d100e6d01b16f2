#pragma once

#include "storage/profile_folders.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;

// The tab bar across the top of the window: the section tabs KEYBOARD and
// MACROS, the six profile tabs, and in the KEYBOARD section the page tabs
// CUSTOMIZE and LIGHTING, with the logo at the right. It switches nothing
// itself: it tells the main window which page to show and which profile
// became current.
class main_menu : public QWidget
{
    Q_OBJECT
public:
    explicit main_menu(QWidget* parent = nullptr);

    // Page indices of msg_to_nimb_set_view.
    static constexpr int page_keyboard = 0;
    static constexpr int page_lighting = 1;
    static constexpr int page_macros = 2;
    static constexpr int page_customize = 3;

    static constexpr int profile_count = profile_slot_count;

    // Selects profile tab `index` (0..5) from an Fn profile key; reports the
    // profile only when it was not current already.
    void hot_key_change_profile_number(int index);
    // The profile tab current now, 1..6.
    int current_profile() const { return current_profile_; }

    // Greys the bar while the settings page is open: the section tabs look
    // unselected, the page and profile tabs are hidden until a section tab is
    // released again.
    void main_menu_set_all_close();

    // Sets every tab text again from the current translation.
    void change_language_main_menu();

signals:
    void msg_to_nimb_set_view(int page);
    void main_menu_sat_use_file_name(int profile);

private slots:
    void main_keyboard_function();
    void main_lighting_function();
    void main_macros_function();
    void main_customize_fanction();
    void main_set_profile_ctrl();

private:
    void set_texts();
    void set_page_tabs_visible(bool visible);
    void set_profile_tabs_visible(bool visible);

    int current_profile_ = 1;
    bool keyboard_section_ = true;

    QPushButton* keyboard_tab_ = nullptr;
    QPushButton* macros_tab_ = nullptr;
    QPushButton* profile_tabs_[profile_count] = {};
    QButtonGroup* profile_group_ = nullptr;
    QPushButton* customize_tab_ = nullptr;
    QPushButton* lighting_tab_ = nullptr;
    QButtonGroup* page_group_ = nullptr;

    QString selected_section_style_;
    QString plain_style_;
    QString checkable_section_style_;
    QString checkable_profile_style_;
    QString checkable_page_style_;

    QLabel* logo_ = nullptr;
};
