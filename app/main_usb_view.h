#pragma once

#include "app/access_rule.h"
#include "link/open_refusal.h"

#include <QWidget>

class QLabel;

// The plug-in prompt: covers the pages while no keyboard is connected. When
// the keyboard is plugged in but could not be opened, it says that instead,
// with the cure for the reason: the step that gives this user access, or
// closing the program that holds the keyboard.
class main_usb_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_usb_view(QWidget* parent = nullptr);

    void set_keyboard_refused(open_refusal why);
    // Where the udev rule is looked for; the program's own places by default.
    void set_rule_places(const access_rule::places& where);

private:
    QString refusal_text(open_refusal why) const;

    QString label_style_;
    access_rule::places rule_places_;
    QLabel* picture_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* refusal_ = nullptr;
};
