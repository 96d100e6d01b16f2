#pragma once

#include <QWidget>

// The settings page (language, web pages, versions, companion password). For
// now an empty page that declares what the main window connects and calls; its
// widgets come with the settings page's own work.
class main_setting_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_setting_view(QWidget* parent = nullptr);

    // Shows the keyboard's firmware version.
    void main_setting_set_version(int version);

signals:
    void main_setting_language_change(int index);
    void main_setting_layout_change();
    void main_setting_password_change(const QString& password);
};
