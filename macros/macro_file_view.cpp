/*
 * Carries the user's choices out on the macro folder and passes the results on by signals. After a
 * change to the folder it emits a request for a new listing, and the combo box is refilled through
 * the clear and insert calls; a changed selection there shows the name and asks for that macro to
 * be opened. Selecting by name after the request relies on the list being refilled by the time
 * emit returns. The take lock, the presence of macros and the delay mode meet in one function that
 * decides which controls are enabled.
 */
#include "macros/macro_file_view.h"

#include "app/style_text.h"
#include "macros/macro_content.h"
#include "macros/macro_file_rules.h"
#include "macros/macro_folder.h"
#include "macros/macro_log.h"
#include "macros/macro_rename.h"
#include "macros/macro_style.h"
#include "platform/eliding_combo.h"
#include "platform/field_done.h"
#include "platform/message_box.h"
#include "platform/notice_text.h"
#include "storage/file_dialog.h"
#include "storage/macro_names.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Matches none of the button indexes 0 to 2, so show_mode leaves every mode unchecked and the
// delay box disabled.
constexpr int no_mode = -1;
constexpr int user_delay_mode = 1;
// Limits what the user can type; macro_name_combo_function raises the limit for a listed name that
// is longer.
constexpr int max_name_length = 20;

QString check_style(bool checked)
{
    const QString picture = checked ? QStringLiteral("Image/macro/macro_check_on.png")
                                    : QStringLiteral("Image/macro/macro_check_off.png");
    return QStringLiteral("QPushButton{border-image: ") + style_text::picture_url(picture) + QStringLiteral(";}");
}

} // namespace

macro_file_view::macro_file_view(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 260);
    set_black_background(this);
    init_view();
}

QLabel* macro_file_view::make_label(int x, int y, int width, int height)
{
    auto* label = new QLabel(this);
    label->setGeometry(x, y, width, height);
    // The largest font whose line fits the row, so the dots and accents
    // above capitals (Ä, É) are not cut off; 9 pixels at the least.
    QFont font = label->font();
    // Starts one pixel below the row height and steps down while the font's full line is too tall.
    // A row of 13 starts at 12 and a row of 11 at 10; the search stops at 9 even if that line is
    // still taller than the row.
    int pixels = std::max(height - 1, 9);
    font.setPixelSize(pixels);
    while (pixels > 9 && QFontMetrics(font).height() > height)
        font.setPixelSize(--pixels);
    label->setFont(font);
    label->setStyleSheet(style_text::white_label());
    return label;
}

QPushButton* macro_file_view::make_button(const QString& name, int x, int y)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(x, y, 103, 24);
    button->setStyleSheet(macro_button_style(button_look::acts));
    return button;
}

QPushButton* macro_file_view::make_mode_button(int y)
{
    auto* button = new QPushButton(this);
    button->setGeometry(10, y, 15, 15);
    return button;
}

void macro_file_view::init_view()
{
    // The order in this function matters: show_mode and retranslate_view use the widgets, so these
    // must exist first, and the connections come last so that setting the starting state runs none
    // of the slots.
    select_label_ = make_label(10, 10, 200, 11);
    macro_list_ = new eliding_combo(this);
    macro_list_->setObjectName(QStringLiteral("macro_list"));
    macro_list_->setGeometry(10, 29, 176, 24);
    macro_list_->setStyleSheet(QStringLiteral("background-color: rgb(38,38,38); color:white;"));

    name_label_ = make_label(235, 10, 200, 11);
    name_edit_ = new QLineEdit(this);
    name_edit_->setObjectName(QStringLiteral("macro_name_edit"));
    name_edit_->setGeometry(235, 29, 145, 24);
    name_edit_->setAlignment(Qt::AlignCenter);
    name_edit_->setMaxLength(max_name_length);
    name_edit_->setStyleSheet(QStringLiteral("background-color: rgb(38,38,38); color:white;"));

    new_button_ = make_button(QStringLiteral("new_macro_button"), 10, 70);
    delete_button_ = make_button(QStringLiteral("delete_macro_button"), 130, 70);
    copy_button_ = make_button(QStringLiteral("copy_macro_button"), 251, 70);
    new_text_button_ = make_button(QStringLiteral("new_text_button"), 10, 105);
    import_button_ = make_button(QStringLiteral("import_macro_button"), 130, 105);
    export_button_ = make_button(QStringLiteral("export_macro_button"), 251, 105);

    const std::array<int, 3> mode_y { 167, 197, 227 };
    const std::array<int, 3> label_width { 350, 200, 150 };
    for (int mode = 0; mode < 3; ++mode) {
        mode_buttons_[mode] = make_mode_button(mode_y[mode]);
        mode_buttons_[mode]->setObjectName(QStringLiteral("delay_mode_%1").arg(mode));
        mode_labels_[mode] = make_label(32, mode_y[mode] + 2, label_width[mode], 13);
    }
    delay_edit_ = new QLineEdit(this);
    delay_edit_->setObjectName(QStringLiteral("default_delay_edit"));
    delay_edit_->setGeometry(218, 193, 45, 22);
    delay_edit_->setText(QStringLiteral("10"));
    // An empty box counts as unfinished input for the validator, not as wrong input, so the user
    // can clear it; toInt later reads it as 0.
    delay_edit_->setValidator(new QIntValidator(0, 9999, delay_edit_));
    delay_edit_->setStyleSheet(QStringLiteral("QLineEdit{background-color: rgb(38,38,38); color:white;}"
                                              "QLineEdit:disabled{color: rgb(110,110,110);}"));
    ms_label_ = make_label(268, 202, 40, 11);

    delay_cover_ = new QLabel(this);
    delay_cover_->setObjectName(QStringLiteral("delay_cover"));
    // Covers y 167 to 247, which takes in the three mode rows, the last ending at 242, and the
    // delay box. While shown on top it also receives the mouse clicks meant for the controls
    // beneath.
    delay_cover_->setGeometry(10, 167, 380, 80);
    delay_cover_->setStyleSheet(QStringLiteral("background-color: rgba(15,15,15,150); "));
    delay_cover_->hide();
    // macros_listed_ is still false here, so the controls that act on a macro start disabled and
    // wait for set_macros_listed.
    show_mode(0);
    retranslate_view();

    connect(macro_list_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &macro_file_view::macro_name_combo_function);
    connect(name_edit_, &QLineEdit::returnPressed, this, &macro_file_view::macro_name_edit_function);
    // Left after an edit, a long name shows its beginning again, not where
    // the cursor was; while the user is only away from the window the cursor
    // waits where they typed.
    new field_done(name_edit_, [this] { name_edit_->setCursorPosition(0); });
    connect(new_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_new_function);
    connect(delete_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_del_function);
    connect(copy_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_copy_function);
    connect(new_text_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_new_text_function);
    connect(import_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_import_function);
    connect(export_button_, &QPushButton::released, this, &macro_file_view::macro_name_btn_export_function);
    connect(mode_buttons_[0], &QPushButton::released, this, &macro_file_view::macro_time_auto_btn_function);
    connect(mode_buttons_[1], &QPushButton::released, this, &macro_file_view::macro_time_edit_btn_function);
    connect(mode_buttons_[2], &QPushButton::released, this, &macro_file_view::macro_time_lgn_btn_function);
    // The typed delay is taken once the user is done with its box, not when
    // they only look at another window halfway through it.
    new field_done(delay_edit_, [this] { macro_time_edit_edit_function(); });
}

void macro_file_view::retranslate_view()
{
    // Sets captions only, so it can run again after a change of language without touching the
    // list, the typed name or the delay.
    select_label_->setText(tr("SELECT MACRO"));
    name_label_->setText(tr("MACRO NAME"));
    new_button_->setText(tr("NEW MACRO"));
    delete_button_->setText(tr("DELETE"));
    copy_button_->setText(tr("COPY"));
    new_text_button_->setText(tr("NEW TEXT"));
    import_button_->setText(tr("IMPORT"));
    export_button_->setText(tr("EXPORT"));
    mode_labels_[0]->setText(tr("DELAY TIME AUTO-DETECTING"));
    mode_labels_[1]->setText(tr("DEFAULT DELAY TIME"));
    mode_labels_[2]->setText(tr("NO DELAY TIME"));
    ms_label_->setText(tr("MS"));
}

QString macro_file_view::selected_macro() const
{
    // Empty when the list has no current entry, so callers have to expect an empty name.
    return macro_list_->currentText();
}

// ---- List -------------------------------------------------------------------

void macro_file_view::macro_name_combo_clear()
{
    // Emptying a filled combo box moves its index to -1. Unless signals are blocked, that runs
    // macro_name_combo_function with an empty name, which is passed on in the signal.
    macro_list_->clear();
}

void macro_file_view::macro_name_combo_insert(int index, const QString& name)
{
    // The first entry put into an empty combo box becomes the current one by itself, so the
    // selection slot can run before the rest of the list is in.
    macro_list_->insertItem(index, name);
}

void macro_file_view::macro_name_combo_function(int)
{
    // The slot runs for selections made by code as well as by the user. It reads the text from the
    // list and leaves the index argument unused.
    const QString name = macro_list_->currentText();
    qCDebug(lcMacros) << "macro_name_combo_function()" << name;
    // An imported name may be longer than a typed one: the field shows it
    // whole, so Enter on it unchanged renames nothing.
    name_edit_->setMaxLength(std::max(max_name_length, name.size()));
    // The limit has to be set before this call, because a line edit cuts its text to the maximum
    // length. A name of 26 characters sets it to 26, and a following one of 8 brings it back to
    // 20.
    show_name(name);
    name_edit_->setToolTip(name.size() > max_name_length ? name : QString());
    emit macro_file_combo_read_macro_file(name);
}

void macro_file_view::show_name(const QString& name)
{
    name_edit_->setText(name);
    // setText leaves the cursor at the end, which would scroll a long name to its tail.
    name_edit_->setCursorPosition(0);
}

void macro_file_view::reread_and_select(const QString& name)
{
    // The entry is looked up by name afterwards, since a new listing may give it another index. If
    // the name is not listed, the selection stays as the listing left it.
    emit macro_file_combo_read_data();
    const int index = macro_list_->findText(name);
    if (index >= 0)
        macro_list_->setCurrentIndex(index);
}

// ---- File buttons -------------------------------------------------------------

void macro_file_view::create_macro(bool text_macro)
{
    // Zero means there is no number to use, and the request ends without a message.
    const int number = new_macro_number(text_macro);
    if (number == 0)
        return;
    const bool created = text_macro ? readini::newini_text_file(number) : readini::newini_file(number);
    if (!created) {
        message_box::warn(tr("Not saved: the new macro. Its file cannot be written in the macrofile folder of the "
                             "program's data folder (write-protected, or the disk is full)."));
        return;
    }
    // This has to equal the name under which the new file is listed, or reread_and_select does not
    // find it. Number 3 gives "Macro 3" or "Text 3".
    const QString name = (text_macro ? QStringLiteral("Text ") : QStringLiteral("Macro ")) + QString::number(number);
    qCDebug(lcMacros) << "new macro" << name;
    reread_and_select(name);
}

void macro_file_view::macro_name_btn_new_function()
{
    create_macro(false);
}

void macro_file_view::macro_name_btn_new_text_function()
{
    create_macro(true);
}

void macro_file_view::macro_name_btn_del_function()
{
    // Index and name are taken before the question and the new listing, because the listing
    // replaces the entries they refer to.
    const int index = macro_list_->currentIndex();
    const QString name = selected_macro();
    // The DELETE button stays enabled on a protected macro, so the press is dropped here, before
    // any question is asked.
    if (name.isEmpty() || is_protected_macro(name))
        return;
    const QStringList users = profiles_using_macro(name);
    const QString question = users.isEmpty()
                                 ? tr("Delete the macro \"%1\"?").arg(name)
                                 : tr("Delete the macro \"%1\"? Keys use it in: %2. They will show it as "
                                      "missing until they are assigned again.")
                                       .arg(name, quoted_names(users));
    if (!message_box::confirm_destructive(question))
        return;
    if (!delete_macro(name)) {
        message_box::warn(tr("Not deleted: the macro \"%1\". Its file in the macrofile folder cannot be removed (the "
                             "folder is write-protected).")
                              .arg(name));
        return;
    }
    emit macro_file_combo_read_data();
    // Selects the entry above the deleted one: after deleting index 3 it is 2. Deleting index 0
    // would give -1, which means no selection, so max keeps it at 0.
    if (macro_list_->count() > 0)
        macro_list_->setCurrentIndex(std::max(index - 1, 0));
}

void macro_file_view::macro_name_btn_copy_function()
{
    const QString name = selected_macro();
    // There are three outcomes: a name means the copy exists, failed means it could not be
    // written, and neither means no copy was attempted, for example because all fourteen copy
    // names are taken. The last one shows no message.
    const macro_copy copy = copy_macro(name);
    if (!copy.name.isEmpty())
        reread_and_select(copy.name);
    else if (copy.failed)
        message_box::warn(tr("Not copied: the macro \"%1\". Its copy cannot be written in the macrofile folder "
                             "(write-protected, or the disk is full).")
                              .arg(name));
}

void macro_file_view::macro_name_edit_function()
{
    const QString old_name = selected_macro();
    const QString new_name = name_edit_->text();
    // Enter on an unchanged name ends here, so it is not treated as a rename onto a name that
    // already exists.
    if (new_name == old_name)
        return;
    const macro_rename_outcome outcome = rename_macro(old_name, new_name);
    // The keys follow before anything waits for the user.
    if (outcome.moved)
        emit macro_file_renamed(old_name, new_name);
    if (outcome.why == name_refusal::none) {
        // With the list emptied, selected_macro no longer returns the old name while the folder is
        // listed again.
        macro_list_->clear();
        reread_and_select(new_name);
        return;
    }
    qCDebug(lcMacros) << "rename refused" << old_name << new_name;
    // When no profile is named, the list is kept and only the field goes back to the old name.
    // When one is named, the folder is listed again and the name the macro ended up with is
    // selected, which is the new one if outcome.moved is set.
    if (outcome.refused_profile.isEmpty()) {
        show_name(old_name);
    } else {
        macro_list_->clear();
        reread_and_select(outcome.moved ? new_name : old_name);
    }
    // The message comes last, so that the field and the list already show the kept name while the
    // user reads it.
    message_box::warn(rename_refusal_text(outcome, old_name, new_name));
}

QString macro_file_view::rename_refusal_text(const macro_rename_outcome& outcome, const QString& name,
                                             const QString& new_name) const
{
    // The order of the tests matters. A name claimed by keys comes first, then refusals without a
    // profile, then a failed profile save, sorted by what could not be put back. The last text
    // says that nothing was changed, so it may only be reached when neither kept_both nor stranded
    // applies.
    const QString& profile = outcome.refused_profile;
    if (!outcome.claimed_by.isEmpty())
        return tr("Keys in %1 still name the missing macro \"%2\". Please choose another name.")
            .arg(quoted_names(outcome.claimed_by), new_name);
    if (profile.isEmpty() && outcome.why == name_refusal::failed)
        return tr("Not renamed: the macro \"%1\". Its file in the macrofile folder cannot be renamed (the folder is "
                  "write-protected).")
            .arg(name);
    // The failed case has returned above, so what arrives here is a refusal of the name itself,
    // and its text lists the forbidden characters.
    if (profile.isEmpty())
        return name_refusal_text(outcome.why, name, new_name, macro_name_forbidden_characters());
    if (outcome.kept_both)
        return tr("The macro \"%1\" could not be renamed to \"%2\" everywhere: the key assignments of the profile "
                  "\"%3\" could not be saved, nor could everything be put back. The macro is now kept under both "
                  "names, so every key still plays it.")
            .arg(name, new_name, profile);
    if (!outcome.stranded.isEmpty())
        return tr("The macro \"%1\" could not be renamed to \"%2\" everywhere: the key assignments of the profile "
                  "\"%3\" could not be saved, nor could everything be put back. Keys in %4 name the macro \"%5\", "
                  "which is missing. Please assign them again.")
            .arg(name, new_name, profile, quoted_names(outcome.stranded), outcome.missing_name);
    return tr("The macro \"%1\" was not renamed: the key assignments of the profile \"%2\" could not be saved. "
              "Nothing was changed.")
        .arg(name, profile);
}

void macro_file_view::macro_name_btn_import_function()
{
    const QString path = file_dialog::choose({ file_dialog::purpose::open, this, tr("Open file"), QDir::homePath(),
                                               QStringLiteral("Zq Files(*.ini)"), QString() });
    if (path.isEmpty())
        return;
    // An empty result stands for every kind of failure, so one message names all the causes.
    if (import_macro(path).isEmpty())
        message_box::warn(tr("Not imported: %1. A macro of that name exists, the name or the file cannot be used, "
                             "or the macro's file cannot be written in the program's data folder.")
                              .arg(path));
    // The list is read again after a failed import too. The imported name is not selected here;
    // the selection is whatever the listing leaves.
    emit macro_file_combo_read_data();
}

void macro_file_view::macro_name_btn_export_function()
{
    const QString path = file_dialog::choose({ file_dialog::purpose::save, this, tr("Save As"), QString(),
                                               QStringLiteral("Comma Separated Values (*.ini)"), file_dialog::export_suffix });
    // An empty path means no file was chosen, so nothing is written and no message appears.
    if (!path.isEmpty() && !export_macro(selected_macro(), path))
        message_box::warn(tr("Not exported: %1 cannot be written (write-protected, or the disk is full).").arg(path));
}

// ---- Delay mode -------------------------------------------------------------

void macro_file_view::show_mode(int mode)
{
    // Changes only what the panel shows. set_del_time_view calls this directly, so showing a
    // macro's stored mode does not send it back as if the user had chosen it.
    mode_ = mode;
    for (int m = 0; m < 3; ++m)
        mode_buttons_[m]->setStyleSheet(check_style(m == mode));
    enable_controls();
}

void macro_file_view::choose_mode(int mode)
{
    // The mode is shown and stored before the signal, so a slot that calls back into the panel
    // finds the new mode. The signal also goes out when the mode was already the current one.
    show_mode(mode);
    emit macro_file_time_type(mode);
}

void macro_file_view::macro_time_auto_btn_function()
{
    choose_mode(0);
}

void macro_file_view::macro_time_edit_btn_function()
{
    choose_mode(1);
}

void macro_file_view::macro_time_lgn_btn_function()
{
    choose_mode(2);
}

void macro_file_view::macro_time_edit_edit_function()
{
    // Moving the focus on ends the editing a second time; one round is enough.
    if (finishing_delay_)
        return;
    // Has to be set before focusNextChild, because the box losing the focus can call this function
    // again. The inner call then returns at once, and macro_file_del_time is emitted once per
    // edit.
    finishing_delay_ = true;
    focusNextChild();
    // The rounded value goes both into the box and into the signal, so the user sees the number
    // that is reported.
    const int delay = rounded_default_delay(delay_edit_->text().toInt());
    delay_edit_->setText(QString::number(delay));
    // Cleared before the signal, so that an edit finished while its slots run is not ignored.
    finishing_delay_ = false;
    emit macro_file_del_time(delay);
}

void macro_file_view::set_macro_file_view(int kind)
{
    // The kind decides only about the cover. The controls beneath keep the enabled state that
    // enable_controls gives them, which does not depend on the kind.
    kind_ = kind;
    show_delay_cover();
}

void macro_file_view::set_macros_listed(bool any)
{
    // The flag feeds both the enabled states and the cover, so both are worked out again here.
    macros_listed_ = any;
    enable_controls();
    show_delay_cover();
}

// With no macro the delay controls have nothing to set, and look so.
void macro_file_view::show_delay_cover()
{
    delay_cover_->setVisible(kind_ == 1 || !macros_listed_);
    // Raised on each call, so the cover lies above its sibling widgets even if one of them was
    // stacked over it since.
    delay_cover_->raise();
}

void macro_file_view::set_del_time_view(int mode, const QString& delay)
{
    // A mode outside the range, such as 7, becomes no_mode, so mode_ holds only -1 to 2.
    show_mode(mode >= 0 && mode <= 2 ? mode : no_mode);
    // setText does not apply the validator, so the delay appears exactly as it was passed in.
    delay_edit_->setText(delay);
}

void macro_file_view::set_file_controls_enabled(bool enabled)
{
    // The lock is a flag of its own, so unlocking does not simply enable everything: each control
    // returns to the state that the listing and the mode call for.
    unlocked_ = enabled;
    enable_controls();
}

// What acts on a macro acts only while the folder holds one.
void macro_file_view::enable_controls()
{
    // Everything is derived afresh from unlocked_, macros_listed_ and mode_, so these may change
    // in any order and the result is the same. With the lock off but no macro listed, only the
    // list, the two NEW buttons and IMPORT are enabled.
    const bool macro_open = unlocked_ && macros_listed_;
    const std::initializer_list<std::pair<QWidget*, bool>> controls {
        { macro_list_, unlocked_ },           { new_button_, unlocked_ },
        { new_text_button_, unlocked_ },      { import_button_, unlocked_ },
        { name_edit_, macro_open },           { delete_button_, macro_open },
        { copy_button_, macro_open },         { export_button_, macro_open },
        { mode_buttons_[0], macro_open },     { mode_buttons_[1], macro_open },
        { mode_buttons_[2], macro_open },
        // The default delay only counts in its own mode; unlocking leaves it
        // as the open macro's mode wants it.
        { delay_edit_, macro_open && mode_ == user_delay_mode },
    };
    // A control that loses the focus by being disabled hands it to the
    // panel, not on to the next control, which a Space meant for the first
    // would press (DELETE of the last macro leaving it on NEW TEXT). So does
    // one the window gives the focus back to once a message box closes.
    for (const auto& [control, enabled] : controls)
        if (!enabled && control == window()->focusWidget())
            setFocus(Qt::OtherFocusReason);
    // This needs a second pass: Qt moves the focus on at the moment a focused widget is disabled,
    // so the loop above must have taken the focus away before the first control changes.
    for (const auto& [control, enabled] : controls)
        control->setEnabled(enabled);
}
