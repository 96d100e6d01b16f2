#pragma once

#include <QWidget>

class QLabel;

// The plug-in prompt: covers the pages while no keyboard is connected. When
// the keyboard is plugged in but could not be opened, it says so and shows
// the command that gives the user access.
class main_usb_view : public QWidget
{
    Q_OBJECT
public:
    // The command that installs the program's udev rule, as the README gives it.
    static const char* const access_command;

    explicit main_usb_view(QWidget* parent = nullptr);

    void set_keyboard_refused(bool refused);

private:
    QString label_style_;
    QLabel* picture_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* refusal_ = nullptr;
};
