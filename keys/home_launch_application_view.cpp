/*
 * Lets the user name a launch target either by picking a file or by typing a web address. The kind
 * list decides which: it enables the address field or shows the file button, and empties the field
 * on a switch. Targets from both ways leave through one signal, and the kind through another. The
 * field reports changes made by code as well as typing, so the order of setting text and emitting
 * matters.
 */
#include "keys/home_launch_application_view.h"

#include "keys/function_panel_parts.h"
#include "keys/home_log.h"
#include "keys/home_panel_field.h"
#include "keys/set_panel_style.h"
#include "platform/caption_fit.h"
#include "storage/file_dialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace function_panel_parts;

namespace {
// These are rows of the kind list and also the values sent with home_launch_application_combox, so
// they must keep the order used in fill_kind_list.
constexpr int kind_application = 0;
constexpr int kind_web = 1;
}

home_launch_application_view::home_launch_application_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 340, 235));
    set_panel_style(label_style, button_style);
    init_tkey_view();
}

void home_launch_application_view::init_tkey_view()
{
    qCDebug(lcHome) << "init_tkey_view()";
    kind_caption = add_caption(this, "kind_caption", label_style, QRect(10, 40, 150, 15));
    kind_combo = add_list(this, "kind_combo", QRect(10, 60, 176, 24));
    address_edit = new QLineEdit(this);
    address_edit->setGeometry(10, 115, 220, 24);
    set_home_field_style(address_edit);
    // The panel starts in application mode, where the field only displays the chosen file's name.
    address_edit->setEnabled(false);
    select_btn = new QPushButton(this);
    // Wider than the page's other buttons: the caption is longer in most
    // languages.
    select_btn->setGeometry(10, 173, 160, 22);
    // Fills the kind list before the connections below, so building the panel reports nothing.
    retranslate_view();
    connect(kind_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_launch_application_view::home_application_macro_combox_function);
    connect(select_btn, &QPushButton::released, this,
            &home_launch_application_view::home_application_macro_select_btn_function);
    connect(address_edit, &QLineEdit::textChanged, this,
            &home_launch_application_view::home_application_macro_edit_enter_function);
}

void home_launch_application_view::fill_kind_list()
{
    // Once connected, clearing reports kind -1 and adding the entries selects row 0, so a language
    // change puts the panel back in application mode with an empty field.
    kind_combo->clear();
    kind_combo->addItems({ tr("Application"), tr("Web") });
}

// After a language change the captions read as they did when the panel was
// built, in the new language.
void home_launch_application_view::retranslate_view()
{
    kind_caption->setText(tr("SELECT FUNCTION"));
    fill_kind_list();
    show_button_caption(select_btn, tr("SELECT FILE"), button_style, picture_button_sizes);
}

void home_launch_application_view::home_application_macro_combox_function(int index)
{
    qCDebug(lcHome) << "home_application_macro_combox_function()";
    // If the field held text, the empty target is reported before the new kind.
    address_edit->clear();
    // Row -1, seen while the list is refilled, matches neither branch and leaves the field and
    // button as they were.
    if (index == kind_application) {
        address_edit->setEnabled(false);
        select_btn->show();
    } else if (index == kind_web) {
        address_edit->setEnabled(true);
        select_btn->hide();
    }
    emit home_launch_application_combox(index);
}

// Every change reaches the page, an emptied field too: the page never keeps a
// target the field no longer shows.
void home_launch_application_view::home_application_macro_edit_enter_function()
{
    qCDebug(lcHome) << "home_application_macro_edit_enter_function ";
    emit home_launch_application_file_string(address_edit->text());
}

void home_launch_application_view::home_application_macro_select_btn_function()
{
    qCDebug(lcHome) << "home_application_macro_select_btn_function ";
    const QString path = file_dialog::choose({ file_dialog::purpose::open, this, tr("Open File"), QString(), QString(), QString() });
    if (path.isEmpty())
        return;
    address_edit->setText(QFileInfo(path).fileName());
    // Must come after setText, whose change signal reports the bare name: for "C:/Tools/run.exe"
    // the page first gets "run.exe", then the full path, which is the one it ends up with.
    emit home_launch_application_file_string(path);
}

void home_launch_application_view::home_application_macro_select_btn()
{
    qCDebug(lcHome) << "home_application_macro_select_btn()";
    {
        // Blocked so that the explicit call below is the only run of the slot, whether or not the
        // row changes.
        const QSignalBlocker quiet(kind_combo);
        kind_combo->setCurrentIndex(kind_application);
    }
    home_application_macro_combox_function(kind_application);
}
