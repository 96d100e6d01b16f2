#pragma once

#include <QWidget>

// The tab bar across the top of the window (KEYBOARD / MACROS, the six
// profile tabs, CUSTOMIZE / LIGHTING). For now an empty strip that declares
// what the main window connects and calls; its tabs come with the tab bar's
// own work.
class main_menu : public QWidget
{
    Q_OBJECT
public:
    explicit main_menu(QWidget* parent = nullptr);

    // Selects profile tab `index` (0..5) from an Fn profile key.
    void hot_key_change_profile_number(int index);

signals:
    void msg_to_nimb_set_view(int page);
    void main_menu_sat_use_file_name(int profile);
};
