#pragma once

#include <QString>
#include <QWidget>

#include <array>

class eliding_combo;
class QLabel;
class QLineEdit;
class QPushButton;
struct macro_rename_outcome;

// The macros panel of the macro page: the list of the macro folder, the name
// field that renames the selected macro, the file buttons (new key macro, new
// text macro, delete, copy, import, export) and the delay mode of the open
// key macro with its default delay. It keeps no macro of its own: it asks the
// page to re-list the folder and to open the selected macro, and reports the
// delay settings to the page. DELETE asks first, naming the profiles whose
// keys use the macro; a rename renames the macro in those keys too, and a
// refused one shows the kept name again and says why.
class macro_file_view : public QWidget
{
    Q_OBJECT

public:
    explicit macro_file_view(QWidget* parent = nullptr);

    void macro_name_combo_clear();
    void macro_name_combo_insert(int index, const QString& name);
    // 0: a key macro is open, its delay controls are live; 1: a text macro,
    // the controls lie under a dimming cover.
    void set_macro_file_view(int kind);
    // Whether the folder holds a macro, told after each listing: without one,
    // what acts on a macro (MACRO NAME, DELETE, COPY, EXPORT, the delay
    // settings) is disabled.
    void set_macros_listed(bool any);
    // Shows delay mode 0..2 on the mode buttons (any other value: none) and
    // the default delay in its box; the box takes input only in mode 1.
    void set_del_time_view(int mode, const QString& delay);
    // Locks (false) or unlocks (true) every control, while a take runs.
    void set_file_controls_enabled(bool enabled);
    void retranslate_view();

    QString selected_macro() const;

signals:
    void macro_file_combo_read_data();
    void macro_file_combo_read_macro_file(const QString& name);
    void macro_file_time_type(int mode);
    void macro_file_del_time(int milliseconds);
    // The macro's file took the new name: keys bound to it name it so now.
    void macro_file_renamed(const QString& name, const QString& new_name);

public slots:
    void macro_name_combo_function(int index);
    void macro_name_edit_function();
    void macro_name_btn_new_function();
    void macro_name_btn_del_function();
    void macro_name_btn_copy_function();
    void macro_name_btn_new_text_function();
    void macro_name_btn_import_function();
    void macro_name_btn_export_function();
    void macro_time_auto_btn_function();
    void macro_time_edit_btn_function();
    void macro_time_edit_edit_function();
    void macro_time_lgn_btn_function();

private:
    void init_view();
    QLabel* make_label(int x, int y, int width, int height);
    QPushButton* make_button(const QString& name, int x, int y);
    QPushButton* make_mode_button(int y);
    void show_mode(int mode);
    void enable_controls();
    void show_delay_cover();
    void choose_mode(int mode);
    void create_macro(bool text_macro);
    void reread_and_select(const QString& name);
    // MACRO NAME shows `name` from its beginning, however long it is.
    void show_name(const QString& name);
    QString rename_refusal_text(const macro_rename_outcome& outcome, const QString& name,
                                const QString& new_name) const;

    QLabel* select_label_ = nullptr;
    eliding_combo* macro_list_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLineEdit* name_edit_ = nullptr;
    QPushButton* new_button_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    QPushButton* copy_button_ = nullptr;
    QPushButton* new_text_button_ = nullptr;
    QPushButton* import_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    std::array<QPushButton*, 3> mode_buttons_ {};
    std::array<QLabel*, 3> mode_labels_ {};
    QLineEdit* delay_edit_ = nullptr;
    QLabel* ms_label_ = nullptr;
    QLabel* delay_cover_ = nullptr;
    int mode_ = 0;
    bool unlocked_ = true;
    bool macros_listed_ = false;
    int kind_ = 0;
    bool finishing_delay_ = false;
};
