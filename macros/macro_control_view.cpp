/*
 * Joins the files panel, the recorder and the text editor: their signals arrive here, and the
 * results go to the open macro's file or to another view. Listing the folder fills the panel; a
 * name coming back from it is kept in open_macro_, the macro's kind decides which reader and
 * editor are used, and later edits are written under that name. default_delay_ keeps the open key
 * macro's delay between mode changes. A failed write ends in macro_not_saved, which tells the user
 * and loads the macro again.
 */
#include "macros/macro_control_view.h"

#include "macros/macro_content.h"
#include "macros/macro_file_rules.h"
#include "macros/macro_file_view.h"
#include "macros/macro_folder.h"
#include "macros/macro_log.h"
#include "macros/macro_record_view.h"
#include "macros/macro_text_view.h"
#include "platform/background_click.h"
#include "platform/joined_notice.h"
#include "storage/macro_names.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"


namespace {

constexpr int key_macro_kind = 0;
constexpr int text_macro_kind = 1;
// Handed to the files panel while a text macro is open, which has no delay mode of its own.
constexpr int no_delay_mode = -1;

} // namespace

macro_control_view::macro_control_view(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("shadowFrame"));
    setStyleSheet(QStringLiteral("QWidget{background-color: rgb(15, 15, 15);}"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground);
    unsaved_notice_ = new joined_notice(this);
    // The page paints its own background, so it ends where the main window's
    // footer line begins (600 pixels below its top edge) instead of covering it.
    resize(960, 600);

    file_view_ = new macro_file_view(this);
    file_view_->setGeometry(55, 50, 400, 260);
    record_view_ = new macro_record_view(this);
    record_view_->setGeometry(480, 30, 450, 480);
    text_view_ = new macro_text_view(this);
    // Both editors start at the same corner, so one is hidden whenever the other is shown; the
    // recorder is the one visible at first.
    text_view_->setGeometry(480, 30, 400, 480);
    text_view_->hide();
    // A click on the page's background ends the typing in MACRO NAME, which
    // then shows a long name from its beginning again.
    new background_click(this);

    connect(file_view_, &macro_file_view::macro_file_combo_read_data, this,
            &macro_control_view::macro_control_macro_file_read_data);
    connect(file_view_, &macro_file_view::macro_file_combo_read_macro_file, this,
            &macro_control_view::macro_control_macro_file_read_macro_data);
    connect(file_view_, &macro_file_view::macro_file_time_type, this,
            &macro_control_view::macro_control_macro_file_del_time_type);
    connect(file_view_, &macro_file_view::macro_file_del_time, this,
            &macro_control_view::macro_control_macro_file_set_del_time);
    connect(record_view_, &macro_record_view::macro_r_set_file_enable, this,
            &macro_control_view::macro_control_macro_r_set_file_enable);
    connect(record_view_, &macro_record_view::marco_r_write_marco_file, this,
            &macro_control_view::macro_control_macro_r_write_macro_file);
    connect(text_view_, &macro_text_view::macro_text_save_text_file, this,
            &macro_control_view::macro_control_macro_text_save_file);

    // Comes last: filling the list can open a macro, which needs the three views in place and
    // their signals connected.
    macro_control_macro_file_read_data();
}

// A take still running is ended (and stored) while the page can take it.
macro_control_view::~macro_control_view()
{
    // The child views are deleted later, by QWidget's destructor, when this class's slots and
    // open_macro_ no longer exist. A take ended there could not be written.
    record_view_->macro_r_stop_function();
}

void macro_control_view::change_language_macro_ctrl()
{
    qCDebug(lcMacros) << "change_language_macro_ctrl()";
    file_view_->retranslate_view();
    record_view_->retranslate_view();
    text_view_->retranslate_view();
}

void macro_control_view::macro_control_macro_file_read_data()
{
    const QStringList names = macro_entry_names();
    qCDebug(lcMacros) << "allFiles.count() : " << names.size();
    // The list is rebuilt from nothing, so macros added to or removed from the folder show up
    // without comparing old and new names.
    file_view_->macro_name_combo_clear();
    for (int i = 0; i < names.size(); ++i)
        file_view_->macro_name_combo_insert(i, names.at(i));
    file_view_->set_macros_listed(!names.isEmpty());
    // An empty list selects nothing, so nothing would close the macro shown.
    if (names.isEmpty())
        macro_control_macro_file_read_macro_data(QString());
}

void macro_control_view::macro_control_macro_file_read_macro_data(const QString& name)
{
    qCDebug(lcMacros) << "macro_control_macro_file_read_macro_data()" << name;
    // Saves from the editors go to open_macro_, so it has to name the new macro before an editor
    // is filled with its content.
    open_macro_ = name;
    // With no macro selected (an empty folder) there is nothing to edit, and
    // nothing an editor could save to.
    const bool open = !name.isEmpty();
    record_view_->setEnabled(open);
    text_view_->setEnabled(open);
    // An empty name takes the key macro branch without its kind being looked up: the page then
    // shows the recorder, disabled by the lines above.
    if (!open || is_key_macro(name))
        open_key_macro(read_key_macro(name));
    else
        open_text_macro(read_text_macro(name));
}

void macro_control_view::open_key_macro(const key_macro_content& macro)
{
    // Kept here so that a later change of the delay mode can hand the value to the recorder
    // without reading the file again.
    default_delay_ = macro.user_del_time;
    record_view_->set_def_record_view();
    record_view_->treeWidget_add_column(macro);
    text_view_->hide();
    record_view_->show();
    file_view_->set_macro_file_view(key_macro_kind);
    // The panel gets the mode and delay just read from the file, so after a failed write the
    // reload puts the saved settings back on show.
    file_view_->set_del_time_view(macro.del_type, QString::number(macro.user_del_time));
}

void macro_control_view::open_text_macro(const text_macro_content& macro)
{
    text_view_->laod_macro_text_file(macro);
    record_view_->hide();
    text_view_->show();
    file_view_->set_macro_file_view(text_macro_kind);
    file_view_->set_del_time_view(no_delay_mode, QString());
}

void macro_control_view::macro_control_macro_file_del_time_type(int mode)
{
    qCDebug(lcMacros) << "macro_control_macro_file_del_time_type()" << mode;
    record_view_->macro_record_set_deltime_type(mode);
    // Mode 0 takes the recorder's time from the open macro's file; any other mode uses
    // default_delay_, which is 10 until a macro or the user sets it.
    if (mode == 0)
        record_view_->macro_record_set_dletime_auto_time(readini::read_macro_key_dle_time(open_macro_));
    else
        record_view_->macro_record_set_deltime_use_time(default_delay_);
    // The recorder has already switched by now. If the write fails, the reload behind
    // macro_not_saved brings it back in line with the file.
    if (!readini::write_macro_del_time_type(open_macro_, mode))
        macro_not_saved();
}

void macro_control_view::macro_control_macro_file_set_del_time(int milliseconds)
{
    qCDebug(lcMacros) << "macro_control_macro_file_set_del_time()" << milliseconds;
    // Changed before the write is known to succeed; after a failure, open_key_macro sets it again
    // from the file.
    default_delay_ = milliseconds;
    record_view_->macro_record_set_deltime_use_time(milliseconds);
    if (!readini::write_macro_user_del_time(open_macro_, milliseconds))
        macro_not_saved();
}

void macro_control_view::macro_control_macro_r_set_file_enable(bool enable)
{
    file_view_->set_file_controls_enabled(enable);
}

void macro_control_view::macro_control_macro_r_write_macro_file(const readini_map& map)
{
    if (!readini::writeini_file(open_macro_, map))
        macro_not_saved();
}

void macro_control_view::macro_control_macro_text_save_file(const QString& text, const QByteArray& codes,
                                                            const QString& start_name, const QString& end_name,
                                                            quint8 start_usage, quint8 end_usage)
{
    // The count is that of the codes, not of the characters: with codes from text_macro_codes,
    // "Ab" has three, as Shift takes one. The start and end usages are stored signed, the codes
    // unsigned.
    if (!readini::write_text_ini_file(text, open_macro_, joined_codes(codes), codes.size(), start_name, end_name,
                                      signed_usage_text(start_usage), signed_usage_text(end_usage)))
        macro_not_saved();
}

// The page shows the macro again as its file holds it, once the user has
// been told; from the event loop, outside the editor's own step.
void macro_control_view::macro_not_saved()
{
    qCDebug(lcMacros) << "macro not written" << open_macro_;
    // With no macro open there was nothing to save to.
    if (open_macro_.isEmpty())
        return;
    // A copy, because another macro may be opened while the notice is still waiting to be
    // answered.
    const QString name = open_macro_;
    unsaved_notice_->tell(tr("Not saved: the macro \"%1\". Its file in the macrofile folder cannot be written "
                             "(write-protected, or the disk is full). The page shows the macro as it was saved "
                             "before.")
                              .arg(name),
                          {}, {},
                          [this, name] {
                              // Reloads only if the same macro is still open; otherwise the answer
                              // to an old notice would replace the macro the user has moved on to.
                              if (open_macro_ == name)
                                  macro_control_macro_file_read_macro_data(name);
                          });
}
