#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The settings page behind the title bar's Settings button: the program's
// language (which also decides the keyboard layout, both taking effect at the
// next start), the maker's web pages, the software and firmware versions, the
// four-character password the companion server announces, and the companion
// devices the user allowed, remembered or for their connection only, which
// can be forgotten here, and how many devices were turned away unasked.
class main_setting_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_setting_view(QWidget* parent = nullptr);

    // Selects the stored language in the list; never counts as a choice.
    void main_setting_language_combo_inster();

    // Shows the stored password, or the empty field with its hint when none
    // is set.
    void main_setting_password_edit_read_password();

    // Shows the keyboard's firmware version.
    void main_setting_set_version(int version);

    // Sets the page's texts again from the current translation.
    void change_language_main_setting();

    // The companion devices allowed changed; `connection_only` are served
    // without being remembered (the file of allowed devices could not be
    // written). FORGET ALL ends those too.
    void main_setting_allowed_peers_changed(int connection_only);

    // `count` companion devices were closed unasked since the start because
    // every waiting place was taken.
    void main_setting_peers_turned_away(int count);

signals:
    // A language was chosen and stored, with its keyboard layout.
    void main_setting_language_change(int index);
    // The user confirmed that the program restarts for the new language.
    void main_setting_layout_change();
    // The companion password changed: four characters, or "" for none.
    void main_setting_password_change(const QString& password);
    // The allowed companion devices were forgotten; those still connected
    // must go.
    void main_setting_companion_peers_forgotten();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void main_setting_cannect_web_function();
    void main_setting_fb_function();
    void main_setting_language_combo_function(int index);
    void main_setting_password_edit_function();

private:
    void set_texts();
    bool confirm_restart();
    void store_password(const QString& stored, const QString& announced);
    void show_allowed_peers();
    void forget_allowed_peers();

    QString label_style_;
    QLabel* language_label_ = nullptr;
    QComboBox* language_list_ = nullptr;
    QLabel* web_label_ = nullptr;
    QPushButton* website_button_ = nullptr;
    QPushButton* social_media_button_ = nullptr;
    QLabel* software_label_ = nullptr;
    QLabel* software_version_ = nullptr;
    QLabel* firmware_label_ = nullptr;
    QLabel* firmware_version_ = nullptr;
    QLabel* password_label_ = nullptr;
    QLineEdit* password_edit_ = nullptr;
    QLabel* peers_label_ = nullptr;
    QPushButton* forget_peers_button_ = nullptr;
    QLabel* connection_only_peers_label_ = nullptr;
    int connection_only_peers_ = 0;
    QLabel* refused_peers_label_ = nullptr;
    QLabel* turned_away_peers_label_ = nullptr;
    int turned_away_peers_ = 0;
};
