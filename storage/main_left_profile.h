#pragma once

#include <QString>
#include <QWidget>

// The profile panel on the left of the main window. Its page is built later;
// for now the main window can create it and connect to its two signals.
class main_left_profile : public QWidget
{
    Q_OBJECT

public:
    explicit main_left_profile(QWidget* parent);

signals:
    void left_profile_change_profile(QString profile);
    void left_profile_profile_set();
};
