#include "keys/home_view.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "keys/function_key_cmd.h"
#include "keys/function_panel_parts.h"
#include "keys/home_gameing_view.h"
#include "keys/home_launch_application_view.h"
#include "keys/home_log.h"
#include "keys/home_macro_view.h"
#include "keys/home_media_view.h"
#include "keys/home_os_hotkey_view.h"
#include "keys/home_signle_view.h"
#include "layouts/key_table.h"
#include "layouts/key_show_img.h"
#include "layouts/keyboard_view.h"
#include "platform/caption_fit.h"
#include "platform/joined_notice.h"
#include "storage/breadcrumbs.h"
#include "storage/ini_values.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const char* const button_picture = "Image/UI-Design-2016_Keyboard_out_204_910.472.png";

// Function codes the function panels start from when they are shown.
constexpr int first_media_code = 1;
constexpr int first_key_function_code = 200;
constexpr int first_game_code = 100;

} // namespace

home_view::home_view(QWidget* parent)
    : QWidget(parent)
{
    label_style = style_text::white_label();
    const QString picture = style_text::picture_url(QLatin1String(button_picture));
    button_style = QStringLiteral("QPushButton{border-image: ") + picture + QStringLiteral(";color:white;font-family:")
                   + ui_font_family + QStringLiteral(";}QPushButton:pressed{border-image: ") + picture
                   + QStringLiteral(";color:red;font-family:") + ui_font_family
                   + QStringLiteral(";}QPushButton:disabled{color:gray;}");
    resize(960, 620);
    unsaved_notice = new joined_notice(this);

    keyboard_picture = new keyboard_view(this);
    keyboard_picture->setGeometry(120, 0, 800, 290);
    keyboard_picture->set_pick_mode(true);
    connect(keyboard_picture, &keyboard_view::keyboard_press_title, this, &home_view::home_set_select_title_function);
    connect(keyboard_picture, &keyboard_view::keyboard_press_key_code, this, &home_view::home_set_select_key_code);
    connect(keyboard_picture, &keyboard_view::keyboard_press_key_number, this,
            &home_view::home_set_select_key_number);
    connect(keyboard_picture, &keyboard_view::keyboard_can_not_touch, this,
            &home_view::keyboard_can_not_touch_function);

    home_view_init_view();
    init_panels();
    // What the keyboard took only in part before the program last ended.
    owed = owed_profiles_from_text(readini::read_log_text(QLatin1String(breadcrumb::put_back_key)));

    command_queue = new key_command_queue([this](const keyboard_command& command) { return write_command(command); },
                                          [this](const keyboard_command& command) {
                                              keyboard_command buffer = command;
                                              emit home_view_other_cmd(buffer.data());
                                              return key_command_queue::write_outcome::taken;
                                          },
                                          this);
    connect(command_queue, &key_command_queue::work_changed, this, &home_view::update_buttons);
    array_answer_timer = new QTimer(this);
    array_answer_timer->setSingleShot(true);
    connect(array_answer_timer, &QTimer::timeout, this, &home_view::give_up_array_reads);
    update_buttons();
    connect(command_queue, &key_command_queue::busy_changed, this, [this](bool busy) {
        emit home_view_sequence_running(busy);
        // The stream may go idle in the middle of a change (the keyboard
        // went, and another may follow at once): the notice, which waits for
        // the user, shows from the event loop once that change is complete,
        // so that nothing done while it is open is undone by the rest of it.
        if (!busy && refused.any())
            QMetaObject::invokeMethod(this, &home_view::tell_refused, Qt::QueuedConnection);
    });
}

// APPLY and KEY RESET act on the page's table and store it whole: they are
// offered only while it is the window's profile's, and while no work the
// user started waits. Putting the keyboard back, which may wait long for a
// stalled keyboard, leaves them usable: what they start meanwhile follows
// it, as the user chose it at the click. The Macro kind has nothing to apply
// while there is no macro; its panel says where to make one.
void home_view::update_buttons()
{
    const bool usable = !command_queue->holds_work() && holds_window_table();
    const bool applicable =
        usable && !(kind_combo->currentIndex() == key_assign_table::kind_macro && macro_view->listed_none());
    // A button that loses the focus by being disabled hands it to the page,
    // not on to the next field: ASSIGN would take it as the user's click,
    // start a capture and grab the keyboard.
    if ((!applicable && apply_btn->hasFocus()) || (!usable && reset_btn->hasFocus()))
        setFocus(Qt::OtherFocusReason);
    apply_btn->setEnabled(applicable);
    reset_btn->setEnabled(usable);
}

void home_view::home_view_init_view()
{
    qCDebug(lcHome) << "home_view_init_view()";
    background_label = new QLabel(this);
    background_label->setGeometry(120, 300, 660, 240);
    background_label->setStyleSheet(QStringLiteral("background-color: rgb(15,15,15);"));

    divider_label = new QLabel(this);
    divider_label->setGeometry(465, 310, 2, 220);
    divider_label->setStyleSheet(QStringLiteral("border-image: ")
                                 + style_text::picture_url(QStringLiteral("Image/UI-Design-2016_Keyboard_1202_03_718.408.png")));

    key_caption_label = new QLabel(this);
    key_caption_label->setGeometry(155, 375, 60, 65);
    key_caption_label->setAlignment(Qt::AlignCenter);
    key_caption_label->setStyleSheet(
        QStringLiteral("color: red; font-size: 12pt; border-image: ")
        + style_text::picture_url(QStringLiteral("Image/CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_06_483.564.png")));

    kind_caption = function_panel_parts::add_caption(this, "kind_caption", label_style, QRect(249, 375, 150, 11));
    kind_combo = function_panel_parts::add_list(this, "kind_combo", QRect(249, 397, 175, 23));

    reset_btn = new QPushButton(this);
    reset_btn->setGeometry(155, 483, 96, 22);
    apply_btn = new QPushButton(this);
    apply_btn->setGeometry(328, 483, 96, 22);
    connect(apply_btn, &QPushButton::released, this, &home_view::custumize_apply_function);
    connect(reset_btn, &QPushButton::released, this, &home_view::custumize_reset_function);
}

void home_view::init_panels()
{
    function_cmd = new function_key_cmd(this);
    connect(function_cmd, &function_key_cmd::function_key_sand_cmd, this, &home_view::connect_sand_cmd_function);

    signle_view = new home_signle_view(this);
    signle_view->move(520, 310);
    connect(signle_view, &home_signle_view::home_signle_cmd, this, &home_view::home_signle_cmd_function);
    connect(signle_view, &home_signle_view::home_signle_text, this, &home_view::home_signle_text_function);

    macro_view = new home_macro_view(this);
    macro_view->move(520, 310);
    connect(macro_view, &home_macro_view::home_macro_macro_combo_count, this,
            &home_view::home_macro_macro_combo_count_function);
    connect(macro_view, &home_macro_view::home_macro_repeat_combo_count, this,
            &home_view::home_macro_repeat_combo_count_function);
    connect(macro_view, QOverload<int>::of(&home_macro_view::read_mult_time_count), this,
            &home_view::read_mult_time_count_function);
    macro_view->set_caption_fits([this](const QString& caption) { return caption_shows_whole(caption); });
    connect(macro_view, &home_macro_view::macros_listed, this, &home_view::update_buttons);

    os_hotkey_view = new home_os_hotkey_view(this);
    os_hotkey_view->move(520, 310);
    connect(os_hotkey_view, &home_os_hotkey_view::home_os_combo_count, this, &home_view::home_os_combo_count_function);

    media_view = new home_media_view(this);
    media_view->move(520, 310);
    connect(media_view, &home_media_view::home_media_combo_count, this, &home_view::home_media_combo_count_function);

    launch_view = new home_launch_application_view(this);
    launch_view->move(490, 310);
    connect(launch_view, &home_launch_application_view::home_launch_application_file_string, this,
            &home_view::home_launch_application_file_string_function);
    connect(launch_view, &home_launch_application_view::home_launch_application_combox, this,
            &home_view::home_launch_application_combox_function);

    gameing_view = new home_gameing_view(this);
    gameing_view->move(490, 310);
    connect(gameing_view, &home_gameing_view::home_gameing_combo_count, this,
            &home_view::home_game_combo_count_function);

    // The texts fill the kind list before it reports, so building the page
    // shows no panel.
    retranslate_view();
    connect(kind_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_view::custumize_key_combo_function);
    for (QWidget* panel : panels())
        panel->hide();
}

// A key's macro is named alike in the callout and in the Macro panel, so
// its caption must show whole in both.
bool home_view::caption_shows_whole(const QString& caption) const
{
    return keyboard_picture->callout()->shows_whole(caption) && macro_view->shows_whole(caption);
}

std::uint8_t home_view::fw_code_of(int key_number) const
{
    return key_table::fw_code_from_key(keyboard_layout_code, key_number);
}

int home_view::last_key() const
{
    return last_assignable_key(keyboard_layout_code);
}

// ---- selection ----

void home_view::home_set_select_key_number(int key_number)
{
    qCDebug(lcHome) << "home_set_select_key_number()" << key_number;
    if (!key_assign_table::contains(key_number)) {
        qCDebug(lcHome) << "key number out of range, ignored:" << key_number;
        return;
    }
    if (previous_key_number != key_none) {
        if (assign_table.kind_of(previous_key_number) != key_assign_table::kind_default)
            keyboard_picture->change_signle_color(previous_key_number, 255, 0, 0);
        else
            keyboard_picture->change_signle_color(previous_key_number, 0, 0, 0);
    }
    selected_key_number = key_number;
    previous_key_number = key_number;

    // A launch target belongs to the key it was chosen for.
    launch_target_text.clear();
    if (!launch_view->isHidden())
        launch_view->home_application_macro_select_btn();
    show_selected_key();
}

// The selected key is marked, and the kind list and the panels show what the
// table holds for it: on a new selection, and whenever the table changes
// under the selection (rebuilt from the keyboard, read from another folder,
// brought back after a refusal).
void home_view::show_selected_key()
{
    const int key_number = selected_key_number;
    if (!key_assign_table::contains(key_number))
        return;
    keyboard_picture->change_signle_color(key_number, 255, 255, 255);
    const int kind = std::clamp(assign_table.kind_of(key_number), 0, int(key_assign_table::kind_disable));
    // A changed index reports itself and fills the panel it shows (the
    // Macro panel from the key's macro); an unchanged one reports nothing.
    const bool unchanged = kind_combo->currentIndex() == kind;
    kind_combo->setCurrentIndex(kind);
    if (kind == key_assign_table::kind_single)
        signle_view->home_signle_oldkey_set_text(assign_table.value[key_number]);
    if (unchanged && kind == key_assign_table::kind_macro)
        show_macro_choice();
}

// The Macro panel starts from the first macro played once, or, for a key
// that holds a macro, from that macro and its repeat option: never from
// another macro than the key's own.
void home_view::show_macro_choice()
{
    macro_view->home_macro_set_def();
    const int key_number = selected_key_number;
    if (key_assign_table::contains(key_number) && assign_table.kind_of(key_number) == key_assign_table::kind_macro)
        macro_view->show_assigned(assign_table.value[key_number], number_from_text(assign_table.option[key_number]),
                                  assign_table.repeat_count[key_number]);
}

void home_view::home_set_select_title_function(const QString& title)
{
    qCDebug(lcHome) << "home_set_select_title_function()" << title;
    key_selected = true;
    key_caption_label->setText(title);
    show_single_current(selected_key_number);
}

void home_view::show_single_current(int key_number)
{
    if (assign_table.kind_of(key_number) == key_assign_table::kind_single)
        signle_view->home_signle_oldkey_set_text(assign_table.value[key_number]);
    else
        signle_view->home_signle_oldkey_set_text_clear();
}

void home_view::keyboard_can_not_touch_function()
{
    qCDebug(lcHome) << "keyboard_can_not_touch_function()";
    key_selected = false;
}

void home_view::home_set_select_key_code(char code)
{
    qCDebug(lcHome) << "home_set_select_key_code()" << int(std::uint8_t(code));
    selected_fw_code = std::uint8_t(code);
}

// ---- panels ----

std::array<QWidget*, 6> home_view::panels() const
{
    return { signle_view, macro_view, os_hotkey_view, media_view, launch_view, gameing_view };
}

void home_view::custumize_key_combo_function()
{
    set_macro_ctrl_view(kind_combo->currentIndex());
    update_buttons();
}

void home_view::set_macro_ctrl_view(int kind)
{
    qCDebug(lcHome) << "set_macro_ctrl_view() " << kind;
    for (QWidget* panel : panels())
        panel->hide();
    panel_ready = true;
    switch (kind) {
    case key_assign_table::kind_single:
        signle_view->show();
        if (selected_key_number != key_none)
            show_single_current(selected_key_number);
        panel_ready = false;
        break;
    case key_assign_table::kind_macro:
        macro_view->show();
        show_macro_choice();
        break;
    case key_assign_table::kind_media:
        media_view->show();
        media_view->home_media_set_def();
        function_code = first_media_code;
        break;
    case key_assign_table::kind_key_function:
        os_hotkey_view->show();
        os_hotkey_view->home_os_hotkey_set_def();
        function_code = first_key_function_code;
        break;
    case key_assign_table::kind_launch:
        launch_view->show();
        launch_view->home_application_macro_select_btn();
        break;
    case key_assign_table::kind_gaming:
        gameing_view->show();
        gameing_view->home_gameing_set_def();
        function_code = first_game_code;
        break;
    default:
        break;
    }
}

void home_view::home_macro_macro_combo_count_function(const QString& name)
{
    qCDebug(lcHome) << "home_macro_macro_combo_count_function()" << name;
    macro_name = name;
}

void home_view::home_macro_repeat_combo_count_function(int mode)
{
    qCDebug(lcHome) << "home_macro_repeat_combo_count_function()" << mode;
    repeat_mode = mode;
}

void home_view::read_mult_time_count_function(int count)
{
    qCDebug(lcHome) << "read_mult_time_count_function()" << count;
    repeat_count = count;
}

void home_view::home_media_combo_count_function(int code)
{
    qCDebug(lcHome) << "home_media_combo_count_function()" << code;
    function_code = code;
}

void home_view::home_os_combo_count_function(int code)
{
    qCDebug(lcHome) << "home_os_combo_count_function()" << code;
    function_code = code;
}

void home_view::home_game_combo_count_function(int code)
{
    qCDebug(lcHome) << "home_game_combo_count_function()" << code;
    function_code = code;
}

void home_view::connect_sand_cmd_function(unsigned char* command)
{
    send(keyboard_command_from(command));
}

void home_view::home_signle_cmd_function(char usage)
{
    qCDebug(lcHome) << "home_signle_cmd_function()" << int(qint8(usage));
    captured_usage = std::uint8_t(usage);
    panel_ready = true;
}

void home_view::home_signle_text_function(const QString& name)
{
    qCDebug(lcHome) << "home_signle_text_function()" << name;
    captured_key_name = name;
}

void home_view::home_launch_application_file_string_function(const QString& target)
{
    qCDebug(lcHome) << "home_launch_application_file_string_function()" << target;
    launch_target_text = target;
}

// A target typed or chosen for the other kind (a web address for a program,
// a file for the web) is never kept.
void home_view::home_launch_application_combox_function(int kind)
{
    qCDebug(lcHome) << "home_launch_application_combox_function()" << kind;
    launch_kind = kind;
    launch_target_text.clear();
}

void home_view::re_set_macro_file()
{
    qCDebug(lcHome) << "re_set_macro_file()";
    show_macro_choice();
}

void home_view::macro_renamed(const QString& name, const QString& new_name)
{
    qCDebug(lcHome) << "macro_renamed()" << name << new_name;
    macro_changes.renamed(name, new_name);
    assign_table.rename_macro(name, new_name);
    if (macro_name == name)
        macro_name = new_name;
    show_function_texts();
    show_macro_choice();
}

void home_view::rename_macros_since(key_assign_table& table, int renames_before) const
{
    for (const auto& [name, new_name] : macro_changes.renames_since(renames_before))
        table.rename_macro(name, new_name);
}

// The folder is current_profile_name already (the profile panel has made
// it so): the page's table stays, and only what waits needs to know.
void home_view::profile_folder_renamed(const QString& name, const QString& new_name)
{
    qCDebug(lcHome) << "profile_folder_renamed()" << name << new_name;
    folder_changes.renamed(name, new_name);
}

void home_view::profile_folder_deleted(const QString& name)
{
    qCDebug(lcHome) << "profile_folder_deleted()" << name;
    folder_changes.removed(name);
}

void home_view::retranslate_view()
{
    kind_caption->setText(tr("KEY ASSIGNMENT"));
    kind_combo->clear();
    kind_combo->addItems({ tr("Default"), tr("Single Key"), tr("Macro"), tr("Media"), tr("Key Function"),
                           tr("Launch Application"), tr("Gaming Profile"), tr("Disable") });
    show_button_caption(apply_btn, tr("APPLY"), button_style, picture_button_sizes);
    show_button_caption(reset_btn, tr("KEY RESET"), button_style, picture_button_sizes);
    signle_view->retranslate_view();
    macro_view->retranslate_view();
    media_view->retranslate_view();
    os_hotkey_view->retranslate_view();
    launch_view->retranslate_view();
    gameing_view->retranslate_view();
}
