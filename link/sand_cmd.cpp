/*
 * Relays commands to the USB link and turns the link's reports and status into signals, while
 * keeping account of which parts of the connect handshake are still owed. sand_data writes a
 * command and notes, from write_unsure_, whether a greeting or query surely went out; the return
 * functions for the three query answers mark those queries answered. owed_handshake combines both
 * records into the commands to send again. Output lost on the link goes to the catch-up timer,
 * which opening, stopping and the goodbye silence first. The goodbye alone goes out past
 * sand_data.
 */
#include "link/sand_cmd.h"

#include "app/globals.h"
#include "link/USB_drive.h"
#include "link/keyboard_command.h"
#include "link/keyboard_goodbye.h"
#include "link/link_log.h"
#include "link/output_catch_up.h"

#include <iterator>

namespace {

struct handshake_step
{
    unsigned char command_class;
    unsigned char sub_command;
    unsigned char byte4;
};

// Sent in this order on every successful open. The first two greet the
// keyboard, the next two put it on its first hardware profile, the last
// three are queries: the keyboard answers them with reports 0x12 0x22,
// 0x52 0x92 and 0x52 0x10.
constexpr handshake_step connect_handshake[] = {
    { 0x41, 0x03, 0x00 },
    { 0x43, 0x00, 0x01 },
    { 0x51, 0x00, 0x00 },
    { 0x50, 0x00, 0x00 },
    { 0x12, 0x22, 0x00 },   // firmware version
    { 0x52, 0x92, 0x00 },   // game mode
    { 0x52, 0x10, 0x00 },   // Windows-key lock
};
constexpr int greeting_count = 2;
constexpr int profile_select = 2;
// The query values index both the bitsets and, offset by first_query, the handshake table:
// win_lock_query is 2, so its step is 4 + 2 = 6, the last row. A reordered table needs the enum
// reordered with it.
constexpr int first_query = 4;
enum query { fw_version_query, game_type_query, win_lock_query, query_count };
static_assert(std::size(connect_handshake) == first_query + query_count, "the queries end the handshake");

keyboard_command handshake_command(const handshake_step& step)
{
    keyboard_command command = make_keyboard_command(step.command_class, step.sub_command);
    command[4] = step.byte4;
    return command;
}

// Compares only the three bytes a step sets. Byte 4 matters: 0x43 0x00 with 1 there is the second
// greeting, with 0 there it is not.
bool is_step(const unsigned char* command, const handshake_step& step)
{
    return command[0] == step.command_class && command[1] == step.sub_command && command[4] == step.byte4;
}

} // namespace

sand_cmd::sand_cmd(QObject* parent)
    : QObject(parent)
    , usb_drive_(new USB_drive(this))
    , catch_up_(new output_catch_up(this))
    , goodbye_(new keyboard_goodbye(
          [this](const keyboard_command& command, unsigned timeout_ms) {
              // Written straight to the link with the time-out keyboard_goodbye chose for this
              // try, so neither write_unsure_ nor the record of owed steps changes.
              return usb_drive_->sand_last_cmd_to_keyboard(command.data(), timeout_ms);
          },
          this))
{
    connect(usb_drive_, &USB_drive::usb_drive_read_keyboard_data, this, &sand_cmd::return_keyboard_cmd);
    connect(usb_drive_, &USB_drive::usb_drive_read_macro_data, this, &sand_cmd::return_macro_array_cmd);
    connect(usb_drive_, &USB_drive::usb_drive_connect, this, &sand_cmd::usb_drive_connect_function);
    connect(usb_drive_, &USB_drive::usb_drive_fw_is_death, this, &sand_cmd::usb_drive_fw_is_death_function);
    connect(usb_drive_, &USB_drive::usb_drive_read_fw_version, this, &sand_cmd::return_fw_version);
    connect(usb_drive_, &USB_drive::usb_drive_read_game_type, this, &sand_cmd::return_game_type);
    connect(usb_drive_, &USB_drive::usb_drive_read_win_lock_type, this, &sand_cmd::return_win_lock_type);
    connect(usb_drive_, &USB_drive::usb_drive_key_fn_type, this, &sand_cmd::return_key_fn_type);
    connect(usb_drive_, &USB_drive::usb_drive_write_failed, this, &sand_cmd::return_usb_write_failed);
    connect(usb_drive_, &USB_drive::usb_drive_write_pending, this, &sand_cmd::return_usb_write_pending);
    connect(usb_drive_, &USB_drive::usb_drive_write_settled, this, &sand_cmd::return_usb_write_settled);
    connect(usb_drive_, &USB_drive::usb_drive_output_lost, catch_up_, &output_catch_up::output_lost);
    connect(usb_drive_, &USB_drive::usb_drive_output_taken_again, catch_up_, &output_catch_up::output_taken_again);
    connect(catch_up_, &output_catch_up::due, this, &sand_cmd::return_usb_output_catch_up);
    connect(goodbye_, &keyboard_goodbye::done, this, &sand_cmd::return_usb_goodbye_done);
    // A write dropped, or still tried off the window's thread, is not known
    // to have reached the keyboard.
    connect(usb_drive_, &USB_drive::usb_drive_write_failed, this, [this] { write_unsure_ = true; });
    connect(usb_drive_, &USB_drive::usb_drive_write_pending, this, [this] { write_unsure_ = true; });
}

void sand_cmd::sand_data(const unsigned char* command)
{
    qCDebug(lcLink) << "sand_data()" << Qt::hex << command[0];
    // Cleared before the write, because the link's failed and pending signals set it while the
    // call below runs; cleared afterwards, the outcome would be lost.
    write_unsure_ = false;
    usb_drive_->sand_cmd_to_keyboard(command);
    // The greeting and the queries are owed until the keyboard surely took
    // them, whoever sent them.
    for (int step = 0; step < greeting_count; ++step)
        if (is_step(command, connect_handshake[step]))
            ungreeted_.set(std::size_t(step), write_unsure_);
    // Sets or clears the bit: a firmware query that was dropped sets bit 0, and the same command
    // written again and taken clears it. A write still pending counts as unsure.
    for (int q = 0; q < query_count; ++q)
        if (is_step(command, connect_handshake[first_query + q]))
            unasked_.set(std::size_t(q), write_unsure_);
}

void sand_cmd::test_data()
{
    qCDebug(lcLink) << "test_data()";
    // All three queries count as unanswered before the first command goes out, so answers from an
    // earlier connection do not stand for this one.
    unanswered_.set();
    for (int step = 0; step < int(std::size(connect_handshake)); ++step) {
        keyboard_command command = handshake_command(connect_handshake[step]);
        sand_data(command.data());
        // Read right after step 2 (0x51), since the next sand_data clears write_unsure_ for its
        // own write.
        if (step == profile_select)
            first_profile_selected_ = !write_unsure_;
    }
}

// Greetings come before queries, as in the handshake, and the profile steps 2 and 3 are left out.
// Nothing is cleared here; the bits change when the returned commands pass through sand_data or an
// answer arrives. A query with both bits set at q = 1 gives row 5, 0x52 0x92.
QVector<keyboard_command> sand_cmd::owed_handshake() const
{
    QVector<keyboard_command> owed;
    for (std::size_t step = 0; step < ungreeted_.size(); ++step)
        if (ungreeted_.test(step))
            owed.append(handshake_command(connect_handshake[step]));
    for (std::size_t q = 0; q < unanswered_.size(); ++q)
        if (unanswered_.test(q) && unasked_.test(q))
            owed.append(handshake_command(connect_handshake[first_query + q]));
    return owed;
}

void sand_cmd::say_goodbye(std::chrono::milliseconds within)
{
    qCDebug(lcLink) << "say_goodbye()";
    // Stopped first, so the timer does not ask for lighting to be sent again while the goodbye is
    // tried.
    catch_up_->forget();
    goodbye_->start(within);
}

// A keyboard opened anew is sent everything it should hold as it connects.
void sand_cmd::init_lib_usb()
{
    catch_up_->forget();
    usb_drive_->init_lib_usb();
}

void sand_cmd::stop_usb_timer()
{
    catch_up_->forget();
    usb_drive_->stop_usb_timer();
}

open_refusal sand_cmd::keyboard_open_refused() const
{
    return usb_drive_->refusal();
}

void sand_cmd::return_keyboard_cmd(int code)
{
    qCDebug(lcLink) << "return_keyboard_cmd()" << code;
    // Stored before the signal, which carries no argument. The next key report overwrites it, so a
    // receiver has to read it while handling the signal.
    last_key_report_code = code;
    emit return_key_flag();
}

void sand_cmd::return_macro_array_cmd(QByteArray report)
{
    qCDebug(lcLink) << "return_macro_array_cmd()";
    emit sand_cmd_return_macro_array(report);
}

void sand_cmd::usb_drive_connect_function(bool connected)
{
    qCDebug(lcLink) << "usb_drive_connect_function()" << connected;
    emit return_usb_drive_connect(connected);
}

void sand_cmd::usb_drive_fw_is_death_function()
{
    qCDebug(lcLink) << "usb_drive_fw_is_death_function()";
    emit return_usb_drive_fw_is_death();
}

void sand_cmd::return_fw_version(int version)
{
    qCDebug(lcLink) << "return_fw_version()" << version;
    // Cleared before the signal, so a receiver that calls owed_handshake no longer finds this
    // query there. The answer settles it even if its write was unsure and its unasked_ bit is
    // still set.
    unanswered_.reset(fw_version_query);
    emit return_usb_fw_version(version);
}

void sand_cmd::return_game_type(int value)
{
    qCDebug(lcLink) << "return_game_type()" << value;
    unanswered_.reset(game_type_query);
    emit return_usb_game_type(value);
}

void sand_cmd::return_win_lock_type(int value)
{
    qCDebug(lcLink) << "return_win_lock_type()" << value;
    unanswered_.reset(win_lock_query);
    emit return_usb_win_lock_type(value);
}

void sand_cmd::return_key_fn_type(bool down)
{
    qCDebug(lcLink) << "return_key_fn_type()" << down;
    emit return_usb_key_fn_type(down);
}
