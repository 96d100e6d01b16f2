#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// The title-bar strip at the window's top right, since the window has no frame
// of its own: five picture buttons, Reset, Customer Service, Product
// Information, Close and Settings. The two information buttons open the
// maker's web pages; the other three only tell the main window.
class main_control_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_control_view(QWidget* parent = nullptr);

    // Hides the Reset button when `hidden` is non-zero, shows it when 0.
    void set_rmain_re_btn(int hidden);

    // Offers the Settings button or takes it away.
    void set_settings_button_shown(bool shown);

    // Sets the tooltips again from the current translation.
    void change_language_main_control();

signals:
    void main_control_x_btn();
    void main_control_box_btn();
    void main_control_re_btn();

private slots:
    void rmain_re_btn_fanction();
    void rmain_r_btn_fanction();
    void rmain_qu_btn_fanction();
    void rmain_box_btn_fanction();
    void rmain_x_btn_fanction();

private:
    static constexpr int button_count = 5;

    QPushButton* buttons_[button_count] = {};
    QString styles_[button_count];
};
