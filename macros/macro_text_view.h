#pragma once

#include "macros/macro_content.h"
#include "storage/macro_reader.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class macro_text_lineedit;

// The text-macro half of the macro page: the text the keyboard types, and an
// optional start key and end key chosen by pressing them while their field
// has the focus. SAVE turns the text into key usages and hands everything to
// the page; nothing is stored without SAVE, and nothing while the text holds
// characters no key types or needs more keystrokes than a macro holds.
class macro_text_view : public QWidget
{
    Q_OBJECT

public:
    explicit macro_text_view(QWidget* parent = nullptr);

    // Shows a stored text macro; key names "null" show as empty fields.
    void laod_macro_text_file(const text_macro_content& macro);
    void retranslate_view();

    static constexpr int max_text_length = 90;

signals:
    // codes: the usages that type the text, in text order (text_macro_codes).
    void macro_text_save_text_file(const QString& text, const QByteArray& codes, const QString& start_name,
                                   const QString& end_name, quint8 start_usage, quint8 end_usage);

public slots:
    void macro_text_save_function();
    void macro_text_clear_function();
    void macro_text_start_key_edit_function(bool hasFocus);
    void macro_text_end_key_edit_function(bool hasFocus);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    enum class capture_target { none, start_key, end_key };

    void init_view();
    QLabel* make_label(int y);
    QPushButton* make_button(int x);
    void text_change_cmd();
    static QString refusal_text(const typed_text& typed);
    void set_capture_key(const QString& name, quint8 usage);
    void follow_field_focus(capture_target target, macro_text_lineedit* field, bool hasFocus);

    QLabel* start_label_ = nullptr;
    QLabel* end_label_ = nullptr;
    macro_text_lineedit* start_field_ = nullptr;
    macro_text_lineedit* end_field_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* clear_button_ = nullptr;
    QLineEdit* text_field_ = nullptr;
    QLabel* refusal_label_ = nullptr;

    QByteArray codes_;
    quint8 start_usage_ = 0;
    quint8 end_usage_ = 0;
    capture_target target_ = capture_target::none;
};
