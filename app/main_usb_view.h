#pragma once

#include <QWidget>

class QLabel;

// The plug-in prompt: covers the pages while no keyboard is connected.
class main_usb_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_usb_view(QWidget* parent = nullptr);

private:
    QString label_style_;
    QLabel* picture_ = nullptr;
    QLabel* text_ = nullptr;
};
