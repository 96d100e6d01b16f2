#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Launch Application panel: a program or file chosen with a file dialog,
// or a typed web address. Reports the target and whether it is a web address.
class home_launch_application_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_launch_application_view(QWidget* parent = nullptr);

    // Back to application mode with an empty target.
    void home_application_macro_select_btn();
    void retranslate_view();

    QComboBox* kind_list() const { return kind_combo; }
    QLineEdit* address_field() const { return address_edit; }
    QPushButton* select_button() const { return select_btn; }

signals:
    void home_launch_application_file_string(QString target);
    void home_launch_application_combox(int kind);

public slots:
    void home_application_macro_combox_function(int index);
    void home_application_macro_select_btn_function();
    void home_application_macro_edit_enter_function();

private:
    void init_tkey_view();
    void fill_kind_list();

    QString label_style;
    QString button_style;
    QLabel* kind_caption = nullptr;
    QComboBox* kind_combo = nullptr;
    QLineEdit* address_edit = nullptr;
    QPushButton* select_btn = nullptr;
};
