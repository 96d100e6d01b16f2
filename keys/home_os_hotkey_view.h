#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

// The Key Function panel: "Windows Shortcuts" or "Common Shortcuts", then
// one shortcut. Reports (group + 2) * 100 + shortcut whenever the shortcut
// selection changes, also while the list is cleared and refilled.
class home_os_hotkey_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_os_hotkey_view(QWidget* parent = nullptr);

    // Back to "Windows Shortcuts", its list refilled, so the page ends up
    // with code 200.
    void home_os_hotkey_set_def();
    void retranslate_view();

signals:
    void home_os_combo_count(int code);

private slots:
    void home_os_main_select_function(int group);
    void home_os_sub_select_function(int shortcut);

private:
    void init_view(int offset);
    void fill_group_list();

    QString label_style;
    QString button_style;
    QLabel* main_label = nullptr;
    QComboBox* main_combo = nullptr;
    QLabel* item_label = nullptr;
    QComboBox* item_combo = nullptr;
};
