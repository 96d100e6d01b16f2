#pragma once

#include "storage/profile_folders.h"
#include "storage/readini_map.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class eliding_combo;
class QLabel;
class QLineEdit;
class QPushButton;

// The profile panel on the left of the main window. The keyboard keeps six
// hardware profiles (slots 0..5, shown as profiles 1..6); each is linked to a
// folder under data_folder + "/PROFILE" through system/profile_connect.ini.
// The panel shows the current slot's folder, links another unlinked folder to
// the slot when one is picked from its list, adds, copies, deletes and renames
// folders, and exports and imports them as profile export files. The six
// built-in folders PROFILE 1..6 are never deleted: the trash icon says so.
class main_left_profile : public QWidget
{
    Q_OBJECT

public:
    explicit main_left_profile(QWidget* parent);

    // Makes slot 0..5 the current one and refills the folder list.
    void set_inster_left_profile_number(int slot);
    // current_profile_name := the link of slot 0..5 as the panel holds it.
    void set_profile_link_file_name(int slot);
    // The folder slot 0..5 is linked to, as the panel holds it.
    QString link_of(int slot) const;
    void change_language_left_profile();

signals:
    // A folder is being linked to the current slot: the main window makes it
    // the current profile and sends its key assignments to the keyboard again.
    void left_profile_change_profile(QString profile);
    // The current slot's folder or its content changed: the main window
    // reloads and applies its patterns and lighting record.
    void left_profile_profile_set();

public slots:
    void left_profile_add_function();
    void left_profile_del_function();
    void left_profile_copy_function();
    void left_profile_inport_function();
    void left_profile_export_function();
    void left_profile_combo_function(int index);
    void left_profile_name_edit_function();

private:
    void init_view();
    QLabel* make_label(int y);
    QPushButton* make_button(const QString& name, int x, const QString& normal, const QString& pressed);
    void retranslate();
    void read_profile_link_file();
    void left_profile_combo_inster(int slot);
    readini_map makeMap_profile_connect() const;
    // Store the links, or undo what was made for them and tell that they
    // cannot be stored.
    bool store_links(const std::function<void()>& undo = {});
    bool links_saveable();
    static QString links_not_saved_text();
    static QString not_copied_text(const QString& name);
    static QString not_exported_text(const QString& path);
    QString rename_current(const QString& current, const QString& wanted);
    static QString not_renamed_text(const QString& name, int error);
    bool folder_linked(const QString& not_done) const;
    bool data_folder_there(const QString& not_done) const;
    static QString unlinked_text(const QString& not_done);
    bool link_current_slot(const QString& name, const std::function<void()>& undo = {});
    void link_made_folder(const QString& name);
    QString last_free_default() const;
    bool removable_whole(const QString& name, const QString& folder);
    bool is_linked(const QString& name) const;
    QString current_folder() const;

    bool list_reacts_ = true;
    QString label_style_;
    std::array<QString, profile_slot_count> links_;
    int slot_ = 0;
    QLabel* select_label_ = nullptr;
    eliding_combo* profile_list_ = nullptr;
    QPushButton* new_button_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    QPushButton* copy_button_ = nullptr;
    QPushButton* import_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLineEdit* name_edit_ = nullptr;
};
