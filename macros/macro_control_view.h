#pragma once

#include "storage/macro_reader.h"
#include "storage/readini_map.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class joined_notice;
class macro_file_view;
class macro_record_view;
class macro_text_view;

// The MACROS page: the macros panel, and beside it the recorder for a key
// macro or the text editor for a text macro. The page remembers which macro
// is open, lists the macro folder, opens the selected macro into the right
// editor and writes every change of the editors and every delay setting into
// the open macro's file. It never talks to the keyboard: the key-assignment
// page uploads macros from their files.
class macro_control_view : public QWidget
{
    Q_OBJECT

public:
    explicit macro_control_view(QWidget* parent = nullptr);
    ~macro_control_view() override;

    void change_language_macro_ctrl();

    QString open_macro() const { return open_macro_; }
    macro_file_view* file_view() const { return file_view_; }
    macro_record_view* record_view() const { return record_view_; }
    macro_text_view* text_view() const { return text_view_; }

public slots:
    void macro_control_macro_file_read_data();
    void macro_control_macro_file_read_macro_data(const QString& name);
    void macro_control_macro_file_del_time_type(int mode);
    void macro_control_macro_file_set_del_time(int milliseconds);
    void macro_control_macro_r_set_file_enable(bool enable);
    void macro_control_macro_r_write_macro_file(const readini_map& map);
    void macro_control_macro_text_save_file(const QString& text, const QByteArray& codes, const QString& start_name,
                                            const QString& end_name, quint8 start_usage, quint8 end_usage);

private:
    void open_key_macro(const key_macro_content& macro);
    void open_text_macro(const text_macro_content& macro);

    void macro_not_saved();

    QString open_macro_;
    joined_notice* unsaved_notice_ = nullptr;
    int default_delay_ = 10;
    macro_file_view* file_view_ = nullptr;
    macro_record_view* record_view_ = nullptr;
    macro_text_view* text_view_ = nullptr;
};
