#pragma once

#include "macros/macro_event_table.h"
#include "storage/readini_map.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class macro_record_btn;

// The key-macro half of the macro page. RECORD starts a take: the keyboard is
// grabbed, every key the conversions know is recorded as a press or a release
// with the pause before the next one, and STOP (or any focus change of RECORD)
// ends it. A take replaces the macro, or with INSERT on goes before or after
// the selected row. DELETE removes a row with its partner, EDIT changes one
// delay. After every change the whole macro goes out as a storage map.
//
// The buttons are never disabled as widgets: each has a flag, and a click on
// a button whose flag is clear does nothing; the caption colour tells which.
class macro_record_view : public QWidget
{
    Q_OBJECT

public:
    explicit macro_record_view(QWidget* parent = nullptr);

    // Milliseconds of a monotonic clock; the pauses of a take are measured on it.
    using clock_function = std::function<qint64()>;
    void set_clock(clock_function clock);

    void set_def_record_view();
    // Shows a stored key macro with its delay mode and default delay.
    void treeWidget_add_column(const key_macro_content& macro);
    void macro_record_set_deltime_type(int mode);
    void macro_record_set_deltime_use_time(int milliseconds);
    void macro_record_set_dletime_auto_time(const QString& delays);
    void retranslate_view();

signals:
    void macro_r_set_file_enable(bool enable);
    void marco_r_write_marco_file(const readini_map& map);

public slots:
    void macro_r_record_function();
    void macro_r_record_focussed_function(bool hasFocus);
    void macro_r_stop_function();
    void macro_r_insert_function();
    void macro_r_del_function();
    void macro_r_edit_function();
    void macro_r_after_function();
    void macro_r_before_function();
    void compute_keycount();
    void treeWidget_openEditor(QTreeWidgetItem* item, int column);
    void treeWidget_close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct button_state
    {
        QPushButton* button = nullptr;
        bool acts = false;
    };

    void init_view();
    QPushButton* make_button(int x, int y);
    void show_button(button_state& state, bool acts);
    void show_button_active(button_state& state);
    void show_insert_choice(bool shown);
    void record_key_event(QKeyEvent* event, bool down);
    QString key_name(QKeyEvent* event) const;
    void insert_table_row(int index, const macro_row& row);
    void remove_table_row(int index);
    int shown_delay(int index) const;
    void show_delay_cell(int index);
    void refresh_delay_cells();
    int selected_row() const;
    void compute_insert_position();
    void open_delay_editor(int row);
    void drop_editor();
    void finish_delay_edit();
    readini_map makeMapToProfile() const;
    void write_macro_file();

    QTreeWidget* tree_ = nullptr;
    macro_record_btn* record_button_ = nullptr;
    button_state record_;
    button_state stop_;
    button_state delete_;
    button_state edit_;
    button_state insert_;
    QCheckBox* after_box_ = nullptr;
    QCheckBox* before_box_ = nullptr;

    macro_event_table events_;
    int position_ = 0;
    int insert_position_ = 0;
    int delay_mode_ = 0;
    int default_delay_ = 10;
    quint8 last_usage_ = 0;
    QString last_name_;
    qint64 last_event_time_ = 0;
    bool recording_ = false;
    bool event_seen_ = false;
    bool insert_mode_ = false;
    bool insert_after_ = true;
    bool editor_open_ = false;
    int edited_row_ = -1;

    QElapsedTimer monotonic_;
    clock_function clock_;
};
