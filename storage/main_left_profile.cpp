#include "storage/main_left_profile.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "platform/eliding_combo.h"
#include "platform/message_box.h"
#include "platform/notice_text.h"
#include "storage/data_paths.h"
#include "storage/file_dialog.h"
#include "storage/profile_export_file.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"
#include "storage/storage_log.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString button_style(const QString& normal, const QString& pressed)
{
    const QString font = QStringLiteral("; font-family:") + ui_font_family + QStringLiteral(";}");
    return QStringLiteral("QPushButton{border-image: ") + style_text::picture_url(normal) + font
           + QStringLiteral("QPushButton:pressed{border-image: ") + style_text::picture_url(pressed) + font;
}

} // namespace

main_left_profile::main_left_profile(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 195, 244);
    QPalette black;
    black.setBrush(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    label_style_ = style_text::white_label();
    init_view();
    left_profile_combo_inster(slot_);
}

void main_left_profile::init_view()
{
    qCDebug(lcStorage) << "init_view()";
    select_label_ = make_label(10);

    profile_list_ = new eliding_combo(this);
    profile_list_->setObjectName(QStringLiteral("profile_list"));
    profile_list_->setGeometry(14, 29, 175, 23);
    profile_list_->setStyleSheet(QStringLiteral(
        "background-color: rgb(38,38,38); color:white; border: 1px rgb(132,132,132); font-family: Arial Unicode MS"));
    profile_list_->clear();

    new_button_ = make_button(QStringLiteral("new_button"), 14, QStringLiteral("Image/UI-Design-2016_Keyboard_1121_116_39.204.png"),
                              QStringLiteral("Image/UI-Design-2016_Keyboard_1121_116R_39.204.png"));
    delete_button_ = make_button(QStringLiteral("delete_button"), 50, QStringLiteral("Image/UI-Design-2016_Keyboard_1121_118_75.204.png"),
                                 QStringLiteral("Image/UI-Design-2016_Keyboard_1121_118R_75.204.png"));
    copy_button_ = make_button(QStringLiteral("copy_button"), 86, QStringLiteral("Image/UI-Design-2016_Keyboard_out_80_62.205.png"),
                               QStringLiteral("Image/UI-Design-2016_Keyboard_out_80_R62.205.png"));
    import_button_ = make_button(QStringLiteral("import_button"), 122, QStringLiteral("Image/UI-Design-2016_Keyboard_out_82_108.205.png"),
                                 QStringLiteral("Image/UI-Design-2016_Keyboard_out_82_R108.205.png"));
    export_button_ = make_button(QStringLiteral("export_button"), 158, QStringLiteral("Image/UI-Design-2016_Keyboard_out_84_154.205.png"),
                                 QStringLiteral("Image/UI-Design-2016_Keyboard_out_84_R154.205.png"));

    name_label_ = make_label(113);

    name_edit_ = new QLineEdit(this);
    name_edit_->setObjectName(QStringLiteral("profile_name_edit"));
    name_edit_->setGeometry(14, 132, 176, 24);
    name_edit_->setAlignment(Qt::AlignCenter);
    name_edit_->setStyleSheet(QStringLiteral("border-image: ")
                              + style_text::picture_url(QStringLiteral("Image/CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_18_774.597.png"))
                              + QStringLiteral("; color:white; font-family: Arial Unicode MS"));
    retranslate();

    connect(new_button_, &QPushButton::released, this, &main_left_profile::left_profile_add_function);
    connect(delete_button_, &QPushButton::released, this, &main_left_profile::left_profile_del_function);
    connect(copy_button_, &QPushButton::released, this, &main_left_profile::left_profile_copy_function);
    connect(import_button_, &QPushButton::released, this, &main_left_profile::left_profile_inport_function);
    connect(export_button_, &QPushButton::released, this, &main_left_profile::left_profile_export_function);
    connect(profile_list_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &main_left_profile::left_profile_combo_function);
    connect(name_edit_, &QLineEdit::returnPressed, this, &main_left_profile::left_profile_name_edit_function);
}

// The captions stand in rows 11 pixels high: a 9-pixel font shows them
// whole, the dots over a capital Ä included.
QLabel* main_left_profile::make_label(int y)
{
    auto* label = new QLabel(this);
    label->setGeometry(14, y, 150, 11);
    QFont font = label->font();
    font.setPixelSize(9);
    label->setFont(font);
    label->setStyleSheet(label_style_);
    return label;
}

QPushButton* main_left_profile::make_button(const QString& name, int x, const QString& normal, const QString& pressed)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(x, 64, 33, 25);
    button->setStyleSheet(button_style(normal, pressed));
    return button;
}

void main_left_profile::retranslate()
{
    select_label_->setText(tr("SELECT PROFILE"));
    name_label_->setText(tr("PROFILE NAME"));
    new_button_->setToolTip(tr("New"));
    delete_button_->setToolTip(tr("Delete"));
    copy_button_->setToolTip(tr("Copy"));
    import_button_->setToolTip(tr("Import"));
    export_button_->setToolTip(tr("Export"));
}

void main_left_profile::change_language_left_profile()
{
    qCDebug(lcStorage) << "change_language_left_profile()";
    retranslate();
}

void main_left_profile::set_inster_left_profile_number(int slot)
{
    qCDebug(lcStorage) << "set_inster_left_profile_number()" << slot;
    slot_ = std::clamp(slot, 0, profile_slot_count - 1);
    left_profile_combo_inster(slot_);
}

void main_left_profile::set_profile_link_file_name(int slot)
{
    qCDebug(lcStorage) << "set_profile_link_file_name()" << slot;
    current_profile_name = link_of(slot);
}

QString main_left_profile::link_of(int slot) const
{
    return links_[std::clamp(slot, 0, profile_slot_count - 1)];
}

void main_left_profile::read_profile_link_file()
{
    qCDebug(lcStorage) << "read_profile_link_file()";
    links_ = readini::readini_profile_connect();
    current_profile_name = links_[slot_];
}

// Item 0 is always the current slot's folder (even an empty link), then every
// entry of PROFILE that no slot links. The argument is unused: the current
// slot is always the one shown.
void main_left_profile::left_profile_combo_inster(int)
{
    qCDebug(lcStorage) << "left_profile_combo_inster()";
    read_profile_link_file();
    profile_list_->clear();
    profile_list_->addItem(links_[slot_]);
    name_edit_->setText(links_[slot_]);
    for (const QString& entry : profile_entries()) {
        if (!is_linked(entry))
            profile_list_->addItem(entry);
    }
}

readini_map main_left_profile::makeMap_profile_connect() const
{
    qCDebug(lcStorage) << "makeMap_profile_connect()";
    QMap<QString, QString> links;
    for (int slot = 0; slot < profile_slot_count; ++slot)
        links.insert(QString::number(slot + 1), links_[slot]);
    return { { QStringLiteral("profile_file"), links } };
}

bool main_left_profile::store_links(const std::function<void()>& undo)
{
    if (readini::write_profile_connect(makeMap_profile_connect()))
        return true;
    qCDebug(lcStorage) << "profile links not stored";
    if (undo)
        undo();
    message_box::warn(links_not_saved_text());
    return false;
}

// Asked before a folder a link names changes: links that cannot follow
// would name a folder that is gone.
bool main_left_profile::links_saveable()
{
    if (readini::can_write_profile_connect())
        return true;
    qCDebug(lcStorage) << "profile links cannot be stored, the folder stays";
    message_box::warn(links_not_saved_text());
    return false;
}

QString main_left_profile::links_not_saved_text()
{
    return tr("Not saved: the profile links. The file system/profile_connect.ini in the program's data folder "
              "cannot be written (write-protected, or the disk is full). The profiles stay as they were.");
}

// Links name to the current slot and tells the main window. The link is
// stored first: when it cannot be stored the panel keeps showing the old
// link, and the main window is not told of a change that did not happen.
bool main_left_profile::link_current_slot(const QString& name, const std::function<void()>& undo)
{
    links_[slot_] = name;
    if (!store_links(undo)) {
        left_profile_combo_inster(slot_);
        return false;
    }
    emit left_profile_change_profile(name);
    left_profile_combo_inster(slot_);
    emit left_profile_profile_set();
    return true;
}

// A folder just made for the current slot (Add, Copy) is linked to it; when
// the link cannot be stored after all (the disk filled meanwhile) the folder
// goes again, so the profiles stay as they were, as the notice says.
void main_left_profile::link_made_folder(const QString& name)
{
    link_current_slot(name, [name] {
        if (!remove_directory(profile_folder(name)))
            qCDebug(lcStorage) << "folder made for a link not stored, not removed whole:" << name;
    });
}

// A slot linked to no folder (no data folder could be made) has no profile
// to copy, delete, rename or export: the user learns why nothing happened.
bool main_left_profile::folder_linked(const QString& not_done) const
{
    if (!profile_folder(current_folder()).isEmpty())
        return true;
    qCDebug(lcStorage) << "no folder linked to the slot:" << not_done;
    message_box::warn(unlinked_text(not_done));
    return false;
}

// Whether the data folder stands as the first start left it: the links can
// be stored, or the slot links a folder. Without it (it could not be made)
// New and Import, which need no current folder, say why nothing happened as
// the other buttons do.
bool main_left_profile::data_folder_there(const QString& not_done) const
{
    return readini::can_write_profile_connect() || folder_linked(not_done);
}

QString main_left_profile::unlinked_text(const QString& not_done)
{
    return joined_sentences({ not_done, no_linked_folder_reason() });
}

bool main_left_profile::is_linked(const QString& name) const
{
    return std::find(links_.cbegin(), links_.cend(), name) != links_.cend();
}

QString main_left_profile::current_folder() const
{
    return profile_list_->currentText();
}

void main_left_profile::left_profile_combo_function(int index)
{
    qCDebug(lcStorage) << "left_profile_combo_function()" << index;
    if (index <= 0 || !list_reacts_)
        return;
    link_current_slot(profile_list_->itemText(index));
}

void main_left_profile::left_profile_add_function()
{
    qCDebug(lcStorage) << "left_profile_add_function()";
    if (!profile_add_allowed()) {
        qCDebug(lcStorage) << "left_profile_add_function() PROFILE holds 15 entries";
        return;
    }
    const QString name = new_profile_name();
    // The new folder is linked to the current slot: without links that can
    // follow it would stand there unlinked.
    if (name.isEmpty() || !data_folder_there(tr("Nothing was added.")) || !links_saveable())
        return;
    if (copy_directory(data_file_path(QStringLiteral("/system/DEF PROFILE")), profile_folder(name))) {
        link_made_folder(name);
    } else {
        left_profile_combo_inster(slot_);
        message_box::warn(not_copied_text(name));
    }
    emit left_profile_profile_set();
}

QString main_left_profile::not_copied_text(const QString& name)
{
    return tr("Not saved: the profile \"%1\". Its files could not be written in the PROFILE folder of the "
              "program's data folder (write-protected, or the disk is full).")
        .arg(name);
}

void main_left_profile::left_profile_copy_function()
{
    const QString current = current_folder();
    qCDebug(lcStorage) << "left_profile_copy_function()" << current;
    if (!folder_linked(tr("Nothing was copied.")) || !profile_copy_allowed())
        return;
    const QString name = copied_profile_name(current);
    if (name.isEmpty() || !links_saveable())
        return;
    if (!copy_directory(profile_folder(current), profile_folder(name))) {
        message_box::warn(not_copied_text(name));
        return;
    }
    link_made_folder(name);
}

void main_left_profile::left_profile_del_function()
{
    const QString current = current_folder();
    qCDebug(lcStorage) << "left_profile_del_function()" << current;
    if (!folder_linked(tr("Nothing was deleted.")))
        return;
    const QString folder = profile_folder(current);
    if (is_default_profile_name(current)) {
        message_box::warn(tr("\"%1\" is one of the six built-in profiles and cannot be deleted.").arg(current));
        return;
    }
    if (!links_saveable() || !removable_whole(current, folder))
        return;
    if (!message_box::confirm_destructive(
            tr("Delete the profile \"%1\"? Its lighting, colours and key assignments are deleted with it.")
                .arg(current)))
        return;
    // While the question was open the keyboard or the companion app may have
    // switched to another profile: the answer was about this one only.
    if (current_folder() != current) {
        qCDebug(lcStorage) << "left_profile_del_function() profile switched meanwhile, nothing deleted";
        return;
    }
    // The slot's new link is stored before the folder goes: links that
    // cannot follow leave every folder as it was, and no link ever names
    // what is left of a folder removed in part.
    read_profile_link_file();
    const QString own_default = default_profile_name(slot_);
    const QString taken = is_linked(own_default) ? last_free_default() : own_default;
    links_[slot_] = taken;
    if (!store_links()) {
        left_profile_combo_inster(slot_);
        return;
    }
    const bool removed = remove_directory(folder);
    if (!removed)
        qCDebug(lcStorage) << "left_profile_del_function() folder not removed whole:" << folder;
    left_profile_combo_inster(slot_);
    // Whichever default the slot takes, the window, the key page and the
    // keyboard's hardware profile go over to it: the deleted profile's keys
    // must not stay there to be applied into another folder.
    emit left_profile_change_profile(taken);
    emit left_profile_profile_set();
    if (!removed)
        message_box::warn(tr("The profile \"%1\" was deleted only in part: some of its files or folders could not "
                             "be removed. What is left of it stays in the PROFILE folder of the program's data "
                             "folder, linked to no profile.")
                              .arg(current));
}

// The slot takes its own default folder when no other slot has it;
// otherwise the last default folder no slot links, as users of the panel
// are used to.
QString main_left_profile::last_free_default() const
{
    QString name;
    for (int slot = 0; slot < profile_slot_count; ++slot) {
        if (!is_linked(default_profile_name(slot)))
            name = default_profile_name(slot);
    }
    return name;
}

// Asked before the question: a folder that can be removed only in part
// (a write-protected folder or file in it) is left whole and told.
bool main_left_profile::removable_whole(const QString& name, const QString& folder)
{
    if (directory_removable(folder))
        return true;
    qCDebug(lcStorage) << "profile folder cannot be removed whole, nothing deleted:" << folder;
    message_box::warn(tr("Not deleted: the profile \"%1\". Some of its files or folders cannot be removed "
                         "(write-protected). The profiles stay as they were.")
                          .arg(name));
    return false;
}

void main_left_profile::left_profile_name_edit_function()
{
    list_reacts_ = false;
    const QString current = current_folder();
    const QString wanted = name_edit_->text();
    qCDebug(lcStorage) << "left_profile_name_edit_function()" << current << wanted;
    const QString refusal = wanted == current ? QString() : rename_current(current, wanted);
    // A refused rename shows the current name again, and says why.
    left_profile_combo_inster(slot_);
    list_reacts_ = true;
    name_edit_->clearFocus();
    if (!refusal.isEmpty())
        message_box::warn(refusal);
}

// Renames the current slot's folder and links the slot to it. What the user
// is to be told when it was not renamed, "" when it was or when the links
// that could not follow have been told already.
QString main_left_profile::rename_current(const QString& current, const QString& wanted)
{
    if (profile_folder(current).isEmpty())
        return unlinked_text(tr("Nothing was renamed."));
    const name_refusal why = profile_rename_refusal(current, wanted);
    if (why != name_refusal::none)
        return name_refusal_text(why, current, wanted, profile_name_forbidden_characters());
    // Links that could not follow the rename are told as such, and the
    // folder keeps its name.
    if (!links_saveable())
        return QString();
    const int error = rename_profile_folder(current, wanted);
    if (error != 0)
        return not_renamed_text(current, error);
    links_[slot_] = wanted;
    // Without the stored link the slot would name a folder that is gone.
    if (!store_links() && rename_profile_folder(wanted, current) != 0)
        qCDebug(lcStorage) << "folder not renamed back, the links name" << current << "still:" << wanted;
    return QString();
}

QString main_left_profile::not_renamed_text(const QString& name, int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("Not renamed: the profile \"%1\". Its folder cannot be renamed in the PROFILE folder of the "
                  "program's data folder (write-protected).")
            .arg(name);
    case ENAMETOOLONG:
        return tr("Not renamed: the profile \"%1\". The new name is too long for the file system.").arg(name);
    default:
        return tr("Not renamed: the profile \"%1\". The file system refused it (%2).")
            .arg(name, QString::fromLocal8Bit(std::strerror(error)));
    }
}

void main_left_profile::left_profile_export_function()
{
    qCDebug(lcStorage) << "left_profile_export_function()";
    if (!folder_linked(tr("Nothing was exported.")))
        return;
    const QString path = file_dialog::choose({ file_dialog::purpose::save, this, tr("Save As"), QString(),
                                               QStringLiteral("Comma Separated Values (*.ini)"), file_dialog::export_suffix });
    if (path.isEmpty())
        return;
    if (!export_profile_file(current_folder(), path))
        message_box::warn(not_exported_text(path));
}

QString main_left_profile::not_exported_text(const QString& path)
{
    return tr("Not exported: %1 cannot be written (write-protected, or the disk is full).").arg(path);
}

void main_left_profile::left_profile_inport_function()
{
    qCDebug(lcStorage) << "left_profile_inport_function()";
    if (!data_folder_there(tr("Nothing was imported.")))
        return;
    const QString path = file_dialog::choose({ file_dialog::purpose::open, this, tr("Open file"), QDir::homePath(),
                                               QStringLiteral("Zq Files(*.ini)"), QString() });
    if (path.isEmpty())
        return;
    if (!import_profile_folder(path))
        message_box::warn(tr("Not imported: %1. A profile of that name exists, the file cannot be read, or the "
                             "profile's files cannot be written in the program's data folder.")
                              .arg(path));
    left_profile_combo_inster(slot_);
    emit left_profile_profile_set();
}
