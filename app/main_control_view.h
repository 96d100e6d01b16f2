#pragma once

#include <QWidget>

// The title-bar strip at the window's top right (Reset, Customer Service,
// Product Information, Close, Settings). For now an empty strip that declares
// what the main window connects and calls; its buttons come with the title
// bar's own work.
class main_control_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_control_view(QWidget* parent = nullptr);

    // Hides the Reset button when `hidden` is non-zero, shows it when 0.
    void set_rmain_re_btn(int hidden);

signals:
    void main_control_x_btn();
    void main_control_box_btn();
    void main_control_re_btn();
};
