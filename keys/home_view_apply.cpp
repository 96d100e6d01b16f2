// APPLY and KEY RESET of the key-assignment page, and the stored table.
#include "keys/home_view.h"

#include "app/globals.h"
#include "keys/function_key_cmd.h"
#include "keys/home_log.h"
#include "keys/home_macro_view.h"
#include "keys/home_signle_view.h"
#include "layouts/keyboard_view.h"
#include "link/keyboard_times.h"
#include "platform/joined_notice.h"
#include "platform/message_box.h"
#include "platform/notice_text.h"
#include "storage/ini_values.h"
#include "storage/macro_file_values.h"
#include "storage/macro_names.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int repeat_once = 0;
constexpr int repeat_count_times = 1;
constexpr int repeat_while_held = 2;
constexpr int repeat_until_next = 3;

constexpr int delay_recorded = 0;
constexpr int delay_user = 1;
constexpr int delay_none = 2;
constexpr int delay_margin = 10;   // added to every fixed delay

QString kind_text(int kind)
{
    return QString::number(kind);
}

} // namespace

// A value that becomes a list item of macro_file.ini must not hold a comma
// (it would shift every later key), an empty choice assigns nothing, and a
// macro whose file is gone cannot be sent: the user is told.
bool home_view::assignment_acceptable(int kind) const
{
    const auto refuse = [](const char* why, const QString& value) {
        qCDebug(lcHome) << "assignment refused:" << why << value;
        return false;
    };
    switch (kind) {
    case key_assign_table::kind_single:
        return is_safe_list_item(captured_key_name) || refuse("key name holds a comma", captured_key_name);
    case key_assign_table::kind_macro:
        if (macro_name.isEmpty())
            return refuse("no macro chosen", macro_name);
        if (!macro_entry_names().contains(macro_name)) {
            // A key whose macro is gone keeps what the keyboard holds for
            // it until the user picks a macro that exists.
            message_box::warn(tr("The macro \"%1\" is missing. Please choose another macro for this key.")
                                  .arg(macro_name));
            return refuse("macro missing", macro_name);
        }
        return is_safe_list_item(macro_name) || refuse("macro name holds a comma", macro_name);
    case key_assign_table::kind_launch:
        if (launch_target_text.isEmpty())
            return refuse("no launch target", launch_target_text);
        return is_safe_list_item(launch_target_text) || refuse("launch target holds a comma", launch_target_text);
    default:
        return true;
    }
}

void home_view::custumize_apply_function()
{
    qCDebug(lcHome) << "custumize_apply_function()";
    if (command_queue->holds_work() || !holds_window_table()) {
        qCDebug(lcHome) << "APPLY while work waits or the page waits for its table, refused";
        return;
    }
    const int chosen = kind_combo->currentIndex();
    const int key_number = selected_key_number;
    if (slot_state.full()) {
        // With every slot in use only Default can run: it may free one.
        if (chosen != key_assign_table::kind_default || key_number == key_none)
            return;
    } else if (!key_selected || !panel_ready) {
        return;
    }
    if (!key_assign_table::contains(key_number) || chosen < 0 || chosen >= key_assign_table::kind_codes)
        return;
    if (!assignment_acceptable(chosen))
        return;
    if (key_assign_table::is_slot_kind(chosen) && !key_assign_table::is_slot_kind(assign_table.kind_of(key_number))
        && slot_state.lowest_free_slot() == macro_slots::no_slot)
        return;

    const QString profile = current_profile_name;
    if (!key_files_saveable({ profile }))
        return;
    // The count belongs to the key: every later upload binds it the same.
    if (chosen == key_assign_table::kind_macro && repeat_mode == repeat_count_times)
        macro_view->read_mult_time_count();
    key_choice choice;
    choice.kind = chosen;
    choice.key_number = key_number;
    choice.fw_code = selected_fw_code;
    choice.key_name = captured_key_name;
    choice.usage = captured_usage;
    choice.function_code = function_code;
    choice.macro_name = macro_name;
    choice.repeat_mode = repeat_mode;
    choice.repeat_count = repeat_count;
    choice.launch_target = launch_target_text;
    choice.launch_kind = launch_kind;
    choice.profile = profile;
    choice.slot = shown_slot;
    choice.renames = macro_renames.size();
    if (chosen == key_assign_table::kind_single) {
        // A second APPLY needs a new capture.
        signle_view->home_signle_newkey_set_text_clear();
        captured_usage = 0;
        panel_ready = false;
    }
    run_batch([this, choice](key_command_batch& batch) { apply_at_turn(batch, choice); }, refusal::key_assignment);
}

bool home_view::moved_since_click(const QString& profile, int slot) const
{
    return shown_slot != slot || current_profile_name != profile || table_slot != slot;
}

// The work may have waited behind a put-back, which lays the profile out
// anew: the key's kind and slot are taken from the table as it is now, the
// rest from the click, the macro under the name it has now. Work for a
// profile the window no longer shows, or for a macro deleted meanwhile, is
// not sent, and the user is told.
void home_view::apply_at_turn(key_command_batch& batch, key_choice choice)
{
    const int kind_before = assign_table.kind_of(choice.key_number);
    const int owned = key_assign_table::is_slot_kind(kind_before)
                          ? slot_state.search_macro_flash_save_location(choice.fw_code)
                          : macro_slots::no_slot;
    int slot = owned;
    if (key_assign_table::is_slot_kind(choice.kind) && slot == macro_slots::no_slot)
        slot = slot_state.lowest_free_slot();
    if (moved_since_click(choice.profile, choice.slot)
        || (key_assign_table::is_slot_kind(choice.kind) && slot == macro_slots::no_slot)) {
        qCDebug(lcHome) << "key assignment for" << choice.profile << "not sent: the profile changed before its turn";
        note_refused(refusal::moved);
        return;
    }
    if (choice.kind == key_assign_table::kind_macro) {
        choice.macro_name = macro_renamed_since(choice.macro_name, choice.renames);
        if (!macro_entry_names().contains(choice.macro_name)) {
            qCDebug(lcHome) << "key assignment not sent: the macro was deleted before its turn" << choice.macro_name;
            note_refused(refusal::macro_gone);
            return;
        }
    }
    const page_table before = page_now();
    apply_chosen(choice, kind_before, owned, slot);
    store_when_sent(batch, choice.profile, before);
}

void home_view::apply_chosen(const key_choice& c, int kind_before, int owned, int slot)
{
    switch (c.kind) {
    case key_assign_table::kind_default:
        apply_by_def_key(c, kind_before, owned);
        break;
    case key_assign_table::kind_single:
        apply_by_single_key(c, kind_before, owned);
        break;
    case key_assign_table::kind_macro:
        apply_by_marco_key(c, kind_before, owned, slot);
        break;
    case key_assign_table::kind_media:
        apply_by_media_key(c, kind_before, owned, slot);
        break;
    case key_assign_table::kind_key_function:
        apply_by_keyfunction_key(c, kind_before, owned, slot);
        break;
    case key_assign_table::kind_launch:
        apply_by_launch_application_key(c, kind_before, owned);
        break;
    case key_assign_table::kind_gaming:
        apply_gameing_key(c, kind_before, owned, slot);
        break;
    case key_assign_table::kind_disable:
        apply_by_disable_key(c, kind_before, owned);
        break;
    default:
        return;
    }
    mark_key(c.key_number);
    if (selected_key_number == c.key_number)
        keyboard_picture->change_signle_color(c.key_number, 255, 255, 255);

    // A slot kind owns its slot; any other kind gives the slot it owned back
    // (its content was freed in the keyboard by the operation).
    if (key_assign_table::is_slot_kind(c.kind))
        slot_state.take(slot, c.fw_code);
    else if (owned != macro_slots::no_slot)
        slot_state.release(owned);
}

void home_view::mark_key(int key_number)
{
    paint_key(key_number);
    keyboard_picture->set_key_function_text(key_number, picture_text(key_number, macro_entry_names()));
}

// An assigned key shows red, a Default one black.
void home_view::paint_key(int key_number)
{
    if (assign_table.kind_of(key_number) == key_assign_table::kind_default)
        keyboard_picture->change_signle_color(key_number, 0, 0, 0);
    else
        keyboard_picture->change_signle_color(key_number, 255, 0, 0);
}

// The keyboard forgets the key's previous assignment: a slot the new kind does
// not reuse is freed, a remap the new kind does not replace is undone.
void home_view::clear_previous(std::uint8_t fw_code, int kind_before, int owned_slot, int new_kind)
{
    if (key_assign_table::is_slot_kind(kind_before) && !key_assign_table::is_slot_kind(new_kind)
        && owned_slot != macro_slots::no_slot)
        send(macro_slot_free_command(owned_slot));
    if (key_assign_table::is_remap_kind(kind_before) && !key_assign_table::is_remap_kind(new_kind))
        set_fw_signal_key(fw_code, remap_own_function);
}

void home_view::apply_by_def_key(const key_choice& c, int kind_before, int owned_slot)
{
    qCDebug(lcHome) << "apply_by_def_key()";
    clear_previous(c.fw_code, kind_before, owned_slot, key_assign_table::kind_default);
    assign_table.set(c.key_number, kind_text(key_assign_table::kind_default), QString(), QString());
    set_fw_save_flash();
}

void home_view::apply_by_single_key(const key_choice& c, int kind_before, int owned_slot)
{
    qCDebug(lcHome) << "apply_by_single_key()";
    clear_previous(c.fw_code, kind_before, owned_slot, key_assign_table::kind_single);
    assign_table.set(c.key_number, kind_text(key_assign_table::kind_single), c.key_name,
                     QString::number(qint8(c.usage)));
    set_fw_signal_key(c.fw_code, c.usage);
    set_fw_save_flash();
    // CURRENT names the key applied, as when the key is picked again.
    if (selected_key_number == c.key_number)
        show_single_current(c.key_number);
}

void home_view::apply_by_marco_key(const key_choice& c, int kind_before, int owned_slot, int slot)
{
    qCDebug(lcHome) << "apply_by_marco_key()";
    clear_previous(c.fw_code, kind_before, owned_slot, key_assign_table::kind_macro);
    const QString count = c.repeat_mode == repeat_count_times ? QString::number(c.repeat_count) : QString();
    assign_table.set(c.key_number, kind_text(key_assign_table::kind_macro), c.macro_name,
                     QString::number(c.repeat_mode), count);
    send_macro(c.fw_code, slot, c.macro_name, c.repeat_mode, assign_table.repeat_count_of(c.key_number));
    set_fw_save_flash();
}

void home_view::apply_by_media_key(const key_choice& c, int kind_before, int owned_slot, int slot)
{
    qCDebug(lcHome) << "apply_by_media_key()";
    apply_function_key(c, kind_before, owned_slot, slot, false);
}

void home_view::apply_by_keyfunction_key(const key_choice& c, int kind_before, int owned_slot, int slot)
{
    qCDebug(lcHome) << "apply_by_keyfunction_key()";
    apply_function_key(c, kind_before, owned_slot, slot, true);
}

void home_view::apply_gameing_key(const key_choice& c, int kind_before, int owned_slot, int slot)
{
    qCDebug(lcHome) << "apply_gameing_key()";
    apply_function_key(c, kind_before, owned_slot, slot, true);
}

// Media, Key Function and Gaming Profile: the slot plays the function's key
// sequence once per press. The option stays what the key held before. The
// keyboard needs a while after a key function or game action before it takes
// the next command.
void home_view::apply_function_key(const key_choice& c, int kind_before, int owned_slot, int slot, bool pause_after)
{
    clear_previous(c.fw_code, kind_before, owned_slot, c.kind);
    assign_table.set(c.key_number, kind_text(c.kind), QString::number(c.function_code),
                     assign_table.option[c.key_number]);
    set_fw_macro_choose(c.fw_code, slot, bind_once, 0);
    send_function(c.kind, c.function_code);
    set_fw_save_flash();
    if (pause_after)
        pause(int(keyboard_times::in_use().function_pause.count()));
}

void home_view::send_function(int kind, int code)
{
    if (kind == key_assign_table::kind_gaming)
        function_cmd->function_game_key(code);
    else
        function_cmd->function_key_windows_cmd(code);
}

void home_view::apply_by_launch_application_key(const key_choice& c, int kind_before, int owned_slot)
{
    qCDebug(lcHome) << "apply_by_launch_application_key()";
    clear_previous(c.fw_code, kind_before, owned_slot, key_assign_table::kind_launch);
    assign_table.set(c.key_number, kind_text(key_assign_table::kind_launch), c.launch_target,
                     QString::number(c.launch_kind));
    set_fw_signal_key(c.fw_code, remap_nothing);
    set_fw_save_flash();
}

void home_view::apply_by_disable_key(const key_choice& c, int kind_before, int owned_slot)
{
    qCDebug(lcHome) << "apply_by_disable_key()";
    clear_previous(c.fw_code, kind_before, owned_slot, key_assign_table::kind_disable);
    assign_table.set(c.key_number, kind_text(key_assign_table::kind_disable), QString(), QString());
    set_fw_signal_key(c.fw_code, remap_nothing);
    set_fw_save_flash();
}

// Bind and content of a macro slot. A text macro always plays once; a key
// macro repeats as chosen and carries its recorded or a fixed delay.
void home_view::send_macro(std::uint8_t key, int slot, const QString& name, int mode, int count)
{
    if (!is_key_macro(name)) {
        set_fw_macro_choose(key, slot, bind_once, 0);
        set_fw_write_macro_text(read_text_macro(name));
        return;
    }
    const key_macro_content macro = read_key_macro(name);
    qCDebug(lcHome) << "apply_by_marco_key () " << macro.del_type;
    switch (mode) {
    case repeat_count_times:
        set_fw_macro_choose(key, slot, bind_count, std::uint8_t(count));
        break;
    case repeat_while_held:
        set_fw_macro_choose(key, slot, bind_while_held, 0);
        break;
    case repeat_until_next:
        set_fw_macro_choose(key, slot, bind_until_next, 0);
        break;
    default:
        // Once, and any stored mode the page does not know: the content must
        // land in this key's own slot, never in the slot bound before.
        if (mode != repeat_once)
            qCDebug(lcHome) << "unknown repeat mode, played once:" << mode;
        set_fw_macro_choose(key, slot, bind_once, 0);
        break;
    }
    switch (macro.del_type) {
    case delay_recorded:
        set_fw_write_macro_flash_by_dle_type_1(macro);
        break;
    case delay_user:
        set_fw_write_macro_flash_by_dle_type_2(macro, macro.user_del_time + delay_margin);
        break;
    case delay_none:
        set_fw_write_macro_flash_by_dle_type_2(macro, delay_margin);
        break;
    default:
        break;
    }
}

void home_view::custumize_reset_function()
{
    qCDebug(lcHome) << "custumize_reset_function()";
    if (command_queue->holds_work() || !holds_window_table()) {
        qCDebug(lcHome) << "KEY RESET while work waits or the page waits for its table, refused";
        return;
    }
    const QString profile = current_profile_name;
    const int slot = shown_slot;
    if (!key_files_saveable({ profile }) || !confirm_key_reset(profile))
        return;
    run_batch([this, profile, slot](key_command_batch& batch) {
        if (moved_since_click(profile, slot)) {
            qCDebug(lcHome) << "KEY RESET of" << profile << "not sent: the profile changed before its turn";
            note_refused(refusal::moved);
            return;
        }
        const page_table before = page_now();
        set_fw_key_reset();
        clear_assignments();
        slot_state.clear();
        store_when_sent(batch, profile, before);
    }, refusal::key_assignment);
}

// KEY RESET sits beside APPLY, where it reads as "reset this key": it says
// first that every key of the profile goes. While the question is open the
// keyboard or the companion app may switch profiles; the answer was about
// this one only.
bool home_view::confirm_key_reset(const QString& profile)
{
    if (!message_box::confirm_destructive(
            tr("Reset every key of the profile \"%1\" to Default? All its key assignments will be lost.").arg(profile)))
        return false;
    if (current_profile_name == profile)
        return true;
    qCDebug(lcHome) << "profile switched while KEY RESET asked, nothing reset:" << profile << current_profile_name;
    message_box::warn(tr("The profile changed while the question was open. No key was reset."));
    return false;
}

// Every assignable key of the layout back to Default, on the picture and
// in the selected key's panel too.
void home_view::clear_assignments()
{
    for (int key_number = 0; key_number <= last_key(); ++key_number) {
        assign_table.set(key_number, kind_text(key_assign_table::kind_default), QString(), QString());
        keyboard_picture->change_signle_color(key_number, 0, 0, 0);
        keyboard_picture->set_key_function_text(key_number, QString());
    }
    show_selected_key();
}

bool home_view::makeMapTo_macro_Profile(const QString& profile, const key_assign_table& table)
{
    qCDebug(lcHome) << "makeMapTo_macro_Profile";
    const std::array<QString, 4> lists = table.joined(stored_entry_count(keyboard_layout_code));
    const readini_map map{ { QStringLiteral("macro_file"),
                             { { QStringLiteral("type"), lists[0] },
                               { QStringLiteral("file"), lists[1] },
                               { QStringLiteral("once"), lists[2] },
                               { repeat_count_key(), lists[3] } } } };
    if (readini::writeini_macro_system_file(profile, map))
        return true;
    qCDebug(lcHome) << "key assignments not stored:" << profile;
    return false;
}

// Asked before anything is sent: a file that cannot take what the keyboard
// would hold would leave the two disagreeing after the next start.
bool home_view::key_files_saveable(const QStringList& folders)
{
    // A profile linked to no folder has no file to save; with none linked at
    // all (the data folder could not be made) nothing would record the keys.
    if (std::all_of(folders.cbegin(), folders.cend(), [](const QString& folder) { return folder.isEmpty(); })) {
        qCDebug(lcHome) << "no profile folder linked, nothing sent";
        message_box::warn(joined_sentences(
            { tr("Not saved: the key assignments."), no_linked_folder_reason(), tr("Nothing was sent to the keyboard.") }));
        return false;
    }
    QStringList refused;
    for (const QString& folder : folders)
        if (!folder.isEmpty() && !readini::can_write_macro_system_file(folder) && !refused.contains(folder))
            refused << folder;
    if (refused.isEmpty())
        return true;
    qCDebug(lcHome) << "key files cannot be saved, nothing sent:" << refused;
    message_box::warn(
        joined_sentences({ unsaved_sentence().arg(quoted_names(refused)), tr("Nothing was sent to the keyboard.") }));
    return false;
}

// The keyboard holds what the files could not record (a disk that filled
// while it took the commands): it gets back what the files hold, as after a
// sequence it took only part of, so the keyboard, the page and the files
// agree. Told from the event loop, outside the stream's own step.
void home_view::put_back_unsaved(std::bitset<profile_slot_count> profiles, const QStringList& folders)
{
    owe_window_profile(profiles);
    run_batch([](key_command_batch&) {});
    if (!winding_down)
        unsaved_notice->tell(unsaved_sentence(), folders,
                             tr("The keyboard gets back the key assignments the files hold."));
}

QString home_view::unsaved_sentence() const
{
    return tr("Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot "
              "be written (it is write-protected, or the disk is full).");
}

void home_view::show_function_texts()
{
    const QStringList macro_names = macro_entry_names();
    for (int key_number = 0; key_number <= last_key(); ++key_number)
        keyboard_picture->set_key_function_text(key_number, picture_text(key_number, macro_names));
}

QString home_view::picture_text(int key_number, const QStringList& macro_names) const
{
    return assign_table.picture_text(key_number, macro_names,
                                     [this](const QString& caption) { return caption_shows_whole(caption); });
}

// Macros may have been deleted or added on another page meanwhile: the
// callout names them as the Macro panel will.
void home_view::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    show_function_texts();
}

// Every key's swatch and text as the table has it.
void home_view::show_table()
{
    refresh_keys();
    show_selected_key();
}

void home_view::show_table_since(const key_assign_table& before, bool show_choice)
{
    const int k = selected_key_number;
    const bool selection_changed = key_assign_table::contains(k)
                                   && (before.kind[k] != assign_table.kind[k] || before.value[k] != assign_table.value[k]
                                       || before.option[k] != assign_table.option[k]);
    if (show_choice || selection_changed)
        show_table();
    else
        refresh_keys();
}

void home_view::refresh_keys()
{
    for (int key_number = 0; key_number <= last_key(); ++key_number)
        mark_key(key_number);
    if (key_assign_table::contains(selected_key_number))
        keyboard_picture->change_signle_color(selected_key_number, 255, 255, 255);
}
