#pragma once

#include "keys/key_assign_commands.h"
#include "keys/key_assign_table.h"
#include "keys/key_command_queue.h"
#include "keys/macro_slots.h"
#include "keys/name_changes.h"
#include "keys/owed_profiles.h"
#include "storage/profile_folders.h"

#include <QByteArray>
#include <QPair>
#include <QVector>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class function_key_cmd;
class home_gameing_view;
class home_launch_application_view;
class home_macro_view;
class home_media_view;
class home_os_hotkey_view;
class home_signle_view;
class joined_notice;
class keyboard_view;
struct key_macro_content;
struct text_macro_content;

// The "KEY ASSIGNMENT" page. The user picks a key on the keyboard picture,
// chooses what it shall do and presses APPLY; the page writes the choice into
// the keyboard's active hardware profile (remap, macro slot, macro data,
// flash) and into the current profile's macro_file.ini. It also keeps the
// keyboard's macro slots in step, re-sends and resets profiles, and starts the
// program or web page bound to a key the keyboard reports in game mode.
//
// Every command leaves as home_view_sand_cmd, one 64-byte buffer that is
// valid only while the signal is delivered. The commands go through the
// keyboard's one ordered stream (key_command_queue), which the rest of the
// program joins through send_in_order: the pauses the keyboard needs between
// some commands never block the window, work and commands issued meanwhile
// wait their turn in the order they were issued, and APPLY and KEY RESET are
// disabled until the keyboard has taken what went before. KEY RESET, which
// clears every key of the profile, asks first. A change is stored
// in the profile's file only once the keyboard has taken every command of it;
// when it would not, or went before it had, the page shows what it held
// before and tells the user.
class home_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_view(QWidget* parent = nullptr);

    // ---- called by the main window ----
    // Writes every assignment of the folder current_profile_name names into
    // the keyboard anew.
    void change_profile();
    // Switches the keyboard to hardware profile 0..5, which the window shows
    // from now on; the table follows when the slot array arrives. When the
    // keyboard does not take the switch, or goes before it has,
    // home_view_profile_kept names the profile the window goes back to.
    void change_fw_profile(char profile);
    // Clears hardware profile 0..5 and the linked folder's assignments.
    void set_fw_all_reset(int profile);
    // Clears every hardware profile, folders[n] linked to profile n, and
    // selects profile 0 again, as one sequence; the window shows profile 0
    // from now on. Only once the keyboard has taken all of it are the
    // folders' assignments cleared and `stored` run, given the folders under
    // the names they have by then ("" for one deleted meanwhile, which is
    // not written); otherwise no file changes, and the window goes back as
    // after a switch not taken.
    void set_fw_all_reset_profiles(const QStringList& folders, std::function<void(const QStringList&)> stored);
    // Whether the key files of the folders can be saved; if not, the user is
    // told which, and nothing should be sent that they are to record.
    bool key_files_saveable(const QStringList& folders);
    // Asks the keyboard for the slot array of the profile it stands on.
    void read_fw_macro_and_set_array();
    // The keyboard's slot array (0x40 0x61), read during the call only. Only
    // the answer to the last read the keyboard took, on the window's
    // profile, is used; when the window has left that profile or the page
    // its table since the read, and the page still waits, it is asked again.
    void home_macro_array_cmd_read_function(const QByteArray& report);
    // The keyboard has stopped taking output, or takes it again: a slot
    // array the page still waits for is asked again.
    void output_catch_up();
    void home_start_function_by_key(int row, int column);
    void re_set_macro_file();
    // The macro's file took a new name: every key of the table bound to it,
    // and every table a refused batch brings back, names it so; the picture
    // and the Macro panel show it. Nothing is sent: the keyboard holds the
    // macro's content, not its name.
    void macro_renamed(const QString& name, const QString& new_name);
    // A profile folder took a new name, or was deleted. Work recorded for it
    // and done later (a put-back, an APPLY, KEY RESET, the Reset) is done
    // and stored under its new name; work for a deleted one is not stored
    // anywhere, and the hardware profile it went to is owed the folder its
    // slot links now.
    void profile_folder_renamed(const QString& name, const QString& new_name);
    void profile_folder_deleted(const QString& name);
    void retranslate_view();

    // ---- the keyboard's key-assignment commands ----
    void set_fw_signal_key(std::uint8_t key, std::uint8_t value);
    void set_fw_macro_choose(std::uint8_t key, int slot, std::uint8_t mode, std::uint8_t count);
    void set_fw_save_flash();
    void set_fw_read_marco_array();
    void set_fw_d_profile(char profile);
    void set_fw_read_profile();
    void set_fw_key_reset();
    void set_fw_write_macro_flash_by_dle_type_1(const key_macro_content& macro);
    void set_fw_write_macro_flash_by_dle_type_2(const key_macro_content& macro, int delay);
    void set_fw_write_macro_text(const text_macro_content& macro);

    int search_macro_flash_save_location(std::uint8_t fw_code) const;
    // Rebuilds the table and the slot book from the file and the slot array.
    void read_macro_setting_file_set(const QByteArray& report);

    // A command from elsewhere in the program (lighting, modes, the shell):
    // written at once as home_view_other_cmd while nothing waits, otherwise
    // in its turn behind what was issued before it.
    void send_in_order(const unsigned char* command);
    // A copy of the command still waits unsent in the stream.
    bool waits_in_order(const unsigned char* command) const;
    // Commands are waiting to be sent or a pause between them runs.
    bool sending() const { return command_queue->busy(); }
    // The keyboard went, or another came: the work under way counts as not
    // taken (the page shows what it held before and tells the user), and
    // nothing of what waits reaches the next keyboard; the user is told of
    // an APPLY, KEY RESET or Reset that waited.
    void keyboard_gone();
    // The program is ending: nothing is started over or told from now on,
    // but what the keyboard is owed to agree with the files goes last.
    void wind_down();
    // The program ends: what waits is dropped, with nobody left to tell.
    void drop_key_commands();
    // The keyboard came (after keyboard_gone): its handshake put it on
    // hardware profile 0, unless it did not take that select
    // (`on_first_profile` false) and stands on any. The window shows profile
    // `slot`: the keyboard is put there before anything else reaches it,
    // after the profiles it took only in part, also before the program last
    // ended, are put back.
    void keyboard_came(int slot, bool on_first_profile = true);

    // The page holds the table of the window's profile: its folder's, with
    // the slot kinds as the keyboard holds them. Until then APPLY and KEY
    // RESET are not offered, so nothing built on another table is stored.
    bool holds_window_table() const { return table_slot == shown_slot && table_confirmed; }

    const key_assign_table& assignments() const { return assign_table; }
    const macro_slots& slot_book() const { return slot_state; }
    keyboard_view* keyboard() const { return keyboard_picture; }
    QComboBox* kind_list() const { return kind_combo; }
    QPushButton* apply_button() const { return apply_btn; }
    QPushButton* reset_button() const { return reset_btn; }
    QLabel* key_caption() const { return key_caption_label; }
    home_signle_view* signle_panel() const { return signle_view; }
    home_macro_view* macro_panel() const { return macro_view; }
    home_launch_application_view* launch_panel() const { return launch_view; }
    home_media_view* media_panel() const { return media_view; }
    home_os_hotkey_view* os_hotkey_panel() const { return os_hotkey_view; }
    home_gameing_view* gameing_panel() const { return gameing_view; }

signals:
    void home_view_sand_cmd(unsigned char* command);
    // A command given to send_in_order, now in its turn.
    void home_view_other_cmd(unsigned char* command);
    // True while key-assignment work waits or runs, false once the last
    // pause after it has ended.
    void home_view_sequence_running(bool running);
    // The keyboard did not take the switch to the profile the window shows
    // now, or went before it had: the window goes back to hardware profile
    // `slot`, which the keyboard is put on before anything else reaches it.
    void home_view_profile_kept(int slot);

public slots:
    // The link could not write the command this page is sending.
    void keyboard_write_failed();
    // There is no keyboard to write the command this page is sending to:
    // it was not written, and what it belongs to is not made.
    void keyboard_write_absent();
    // The link tries the command this page is sending off the window's
    // thread; keyboard_write_settled tells whether the keyboard took it.
    void keyboard_write_pending();
    void keyboard_write_settled(bool taken);
    void custumize_apply_function();
    void custumize_reset_function();
    void custumize_key_combo_function();
    void home_set_select_title_function(const QString& title);
    void keyboard_can_not_touch_function();
    void home_set_select_key_code(char code);
    void home_set_select_key_number(int key_number);
    void home_macro_macro_combo_count_function(const QString& name);
    void home_macro_repeat_combo_count_function(int mode);
    void read_mult_time_count_function(int count);
    void home_media_combo_count_function(int code);
    void home_os_combo_count_function(int code);
    void home_game_combo_count_function(int code);
    void connect_sand_cmd_function(unsigned char* command);
    void home_signle_cmd_function(char usage);
    void home_signle_text_function(const QString& name);
    void home_launch_application_file_string_function(const QString& target);
    void home_launch_application_combox_function(int kind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the user chose at APPLY: the key, its code, the kind and the
    // panel's values, and the profile, folder and hardware profile, as
    // they were at the click.
    struct key_choice
    {
        int kind = 0;
        int key_number = 0;
        std::uint8_t fw_code = 0;
        QString key_name;
        std::uint8_t usage = 0;
        int function_code = 1;
        QString macro_name;
        int repeat_mode = 0;
        int repeat_count = 1;
        QString launch_target;
        int launch_kind = 0;
        QString profile;
        int slot = 0;
        // The macro renames and profile folder changes made before the click.
        int renames = 0;
        int folder_changes = 0;
    };
    // The table and slot book the page holds, and whose they are.
    struct page_table
    {
        key_assign_table table;
        macro_slots book;
        int slot = -1;
        bool confirmed = false;
    };
    void home_view_init_view();
    void init_panels();
    void set_macro_ctrl_view(int kind);
    std::array<QWidget*, 6> panels() const;
    void show_single_current(int key_number);
    void show_macro_choice();
    void show_selected_key();
    // The renames made since a table or a macro's name was taken, made on
    // it too.
    void rename_macros_since(key_assign_table& table, int renames_before) const;

    // APPLY: what the chosen kind needs before anything is sent, and the
    // operations of the eight kinds.
    bool assignment_acceptable(int kind) const;
    void clear_previous(std::uint8_t fw_code, int kind_before, int owned_slot, int new_kind);
    void apply_by_def_key(const key_choice& c, int kind_before, int owned_slot);
    void apply_by_single_key(const key_choice& c, int kind_before, int owned_slot);
    void apply_by_marco_key(const key_choice& c, int kind_before, int owned_slot, int slot);
    void apply_by_media_key(const key_choice& c, int kind_before, int owned_slot, int slot);
    void apply_by_keyfunction_key(const key_choice& c, int kind_before, int owned_slot, int slot);
    void apply_by_launch_application_key(const key_choice& c, int kind_before, int owned_slot);
    void apply_gameing_key(const key_choice& c, int kind_before, int owned_slot, int slot);
    void apply_by_disable_key(const key_choice& c, int kind_before, int owned_slot);
    void apply_function_key(const key_choice& c, int kind_before, int owned_slot, int slot, bool pause_after);
    void mark_key(int key_number);
    void paint_key(int key_number);
    bool caption_shows_whole(const QString& caption) const;
    QString picture_text(int key_number, const QStringList& macro_names) const;
    page_table page_now() const;
    void take_page(const page_table& page);
    // The page shows `page` again, with the macro renames made since it was
    // taken.
    void show_page_again(const page_table& page, int renames_before);
    void apply_at_turn(key_command_batch& batch, key_choice choice);
    void apply_chosen(const key_choice& c, int kind_before, int owned, int slot);
    // The window's profile is no longer the one the user's click was for,
    // `profile` as named `changes` folder changes before; a rename keeps it.
    bool moved_since_click(const QString& profile, int slot, int changes) const;

    // The bind and content of a macro slot, for APPLY and the re-send.
    void send_macro(std::uint8_t key, int slot, const QString& name, int repeat_mode, int count);
    void send_function(int kind, int code);
    void resend_key(key_assign_table& table, macro_slots& book, int key_number, std::uint8_t fw_code);

    // False when the profile's key file could not be saved.
    bool makeMapTo_macro_Profile(const QString& profile, const key_assign_table& table);
    // The keyboard took what the key files of these hardware profiles could
    // not record: it is put back from them, and the user is told.
    void put_back_unsaved(std::bitset<profile_slot_count> profiles, const QStringList& folders);
    // Names the profiles whose key files could not be saved, with %1 where
    // their list goes.
    QString unsaved_sentence() const;
    // Lays out the folder's table: the slot kinds as the slot array names
    // them (pending the keyboard's word while it is empty); see
    // show_table_since for `show_choice`.
    void lay_out_table(const QString& folder, const QByteArray& report, bool show_choice);
    // The folder linked to hardware profile `slot`, laid out pending the
    // keyboard's slot array.
    void lay_out_pending(int slot);
    // Every key's swatch and text, the selection left as the user made it.
    void refresh_keys();
    // The same, and the selected key's kind list and panel follow the table
    // when `show_choice` or when the key's entry differs from `before`.
    void show_table_since(const key_assign_table& before, bool show_choice);
    void ask_slot_array();
    // The same, while the page still waits for the window's table and the
    // program is not ending.
    void ask_slot_array_again();
    // A read of the slot array was taken: its answer is waited for.
    void note_array_read_taken();
    // The reads taken have not been answered in time: given up, and asked
    // again while the page waits, a few times per change.
    void give_up_array_reads();
    // Whether the answer just come is the answer to the last read taken.
    bool answers_last_read();
    void update_buttons();
    void show_function_texts();
    void show_table();
    bool confirm_key_reset(const QString& profile);
    void clear_assignments();
    void launch_target(const QString& target, const QString& option);
    // The commands sent by `fill` form one batch of the queue; `fill` runs
    // when the batch's turn comes. The user's own work names what is told
    // when the keyboard goes before its turn.
    enum class refusal;
    void run_batch(std::function<void(key_command_batch&)> fill, refusal dropped = refusal::none);
    // A batch not taken owes the profiles it wrote to.
    void follow_writes(key_command_batch& batch);
    void note_destination(const keyboard_command& command);
    // What the page held before the batch was built (`before`) comes back
    // when the keyboard refuses the batch; the table the batch leaves is
    // stored in the profile once the keyboard holds it.
    void store_when_sent(key_command_batch& batch, const QString& profile, const page_table& before);
    void restore_when_refused(key_command_batch& batch, refusal what, const page_table& before);
    void send(const keyboard_command& command);
    // The next command of the batch (or the next batch) waits this long.
    void pause(int milliseconds);
    key_command_queue::write_outcome write_command(const keyboard_command& command);
    // Selects and reads one profile, gives the keyboard its while on it,
    // then resets it.
    void reset_steps(int profile);
    void select_for_reset(int profile);
    // Puts the keyboard's hardware profile back to what the folder linked
    // to it holds, and names that folder; the page takes it when `shown`.
    QString restore_profile(int profile, bool shown);
    // Clears the selected hardware profile and writes the folder's
    // assignments into it, as `table` and `book` hold them then.
    void resend_profile(const QString& profile, key_assign_table& table, macro_slots& book);
    // The same with the page's own table and slot book, which then are
    // those of hardware profile `slot`; see show_table_since for
    // `show_choice`.
    void resend_shown_profile(const QString& profile, int slot, bool show_choice);
    void note_refused(refusal what);
    // The keyboard did not take the key assignments of the folder linked to
    // the hardware profile as it was linked; they are sent again by
    // themselves.
    void note_folder_refused(int slot);
    void tell_refused();
    // `folders` name the folders of profile_assignments.
    static QString refusal_text(refusal what, const QStringList& folders);
    // A profile switch to `slot` (the window shows it from now on) settles
    // where keyboard and window agree when `batch` is taken, or sends the
    // window back when it is not, and `what` is told; the number tells the
    // latest switch.
    int begin_switch(int slot);
    void settle_switch(key_command_batch& batch, int slot, int number, refusal what);
    // The keyboard may stand on another profile than the window, or its
    // `profiles` may hold something else than their folders.
    void owe_window_profile(owed_profiles profiles = {});
    void set_owed(owed_profiles profiles);
    // The same, carried by a batch of its own when nothing follows.
    void put_back(owed_profiles profiles);
    // Of `profiles`, those that were given folders[n] (named `changes`
    // folder changes before) and whose slot links that folder now: only
    // those are no longer owed.
    owed_profiles put_back_as_linked(owed_profiles profiles, const std::array<QString, profile_slot_count>& folders,
                                     int changes) const;

    std::uint8_t fw_code_of(int key_number) const;
    int last_key() const;

    QString label_style;
    QString button_style;
    keyboard_view* keyboard_picture = nullptr;
    QLabel* background_label = nullptr;
    QLabel* divider_label = nullptr;
    QLabel* key_caption_label = nullptr;
    QLabel* kind_caption = nullptr;
    QComboBox* kind_combo = nullptr;
    QPushButton* reset_btn = nullptr;
    QPushButton* apply_btn = nullptr;
    function_key_cmd* function_cmd = nullptr;
    home_signle_view* signle_view = nullptr;
    home_macro_view* macro_view = nullptr;
    home_os_hotkey_view* os_hotkey_view = nullptr;
    home_media_view* media_view = nullptr;
    home_launch_application_view* launch_view = nullptr;
    home_gameing_view* gameing_view = nullptr;

    key_assign_table assign_table;
    macro_slots slot_state;
    key_command_queue* command_queue = nullptr;
    key_command_batch* building = nullptr;
    bool write_failed = false;
    bool write_pending = false;
    bool write_absent = false;
    // What the keyboard did not take, or what was not sent because the
    // profile changed or the macro went before its turn: told when the window
    // goes back or once the stream is idle, every cause noted meanwhile in
    // one notice, each once, a Reset's first.
    enum class refusal { none, moved, macro_gone, profile_switch, profile_assignments, key_assignment, reset, kinds };
    std::bitset<std::size_t(refusal::kinds)> refused;
    // The folders whose key assignments the keyboard did not take as they
    // were linked (profile_assignments), each named once.
    QStringList refused_folders;
    bool telling = false;
    bool winding_down = false;
    // Key files the disk would not take while the keyboard took the keys.
    joined_notice* unsaved_notice = nullptr;
    // The hardware profile the packets written now go to, the profiles the
    // batch under way wrote to (each may hold part of it), and the profiles
    // owed their folder's assignments anew.
    int wire_profile = 0;
    std::bitset<profile_slot_count> touched;
    owed_profiles owed;
    // The window's hardware profile, the one it goes back to when a switch
    // is not taken (the last the keyboard took, or the window's when the
    // keyboard came), and the number of the latest switch.
    int shown_slot = 0;
    int agreed_slot = 0;
    int last_switch = 0;
    // The hardware profile whose folder the page's table was laid out from
    // (-1: none), and whether its slot kinds are the keyboard's.
    int table_slot = -1;
    bool table_confirmed = false;
    // A read of the slot array waits or runs; reads the keyboard took and
    // has not answered; the profile it stood on at the last one, and the
    // table the page held then.
    bool array_asking = false;
    int arrays_unanswered = 0;
    int array_slot = -1;
    key_assign_table array_table;
    bool trying_array = false;
    // Reads given up whose answers may yet come (before those of any read
    // taken after), the time the last read taken is given to be answered,
    // and how often the page may still ask again after giving up, per
    // change of profile or keyboard.
    int late_answers = 0;
    QTimer* array_answer_timer = nullptr;
    static constexpr int array_reasks = 3;
    int array_reasks_left = array_reasks;
    // Every macro rename of the run, and every rename and delete of a
    // profile folder.
    name_changes macro_changes;
    name_changes folder_changes;

    int selected_key_number = 300;
    int previous_key_number = 300;
    std::uint8_t selected_fw_code = 0;
    bool key_selected = false;
    bool panel_ready = false;
    std::uint8_t captured_usage = 0;
    QString captured_key_name;
    int function_code = 1;
    QString launch_target_text;
    int launch_kind = 0;
    QString macro_name;
    int repeat_mode = 0;
    int repeat_count = 1;
};
