#pragma once

#include "link/keyboard_command.h"

#include <QObject>
#include <QVector>

#include <deque>
#include <functional>

class QTimer;

// One piece of key-assignment work for the keyboard: its packets in order,
// each after its pause, a hold after the last, and what follows once the
// keyboard has taken every packet and the hold is over, or when it would
// not take them.
struct key_command_batch
{
    struct step
    {
        keyboard_command packet;
        int pause_before_ms = 0;
    };

    QVector<step> steps;
    int pause_after_ms = 0;
    std::function<void()> on_sent;
    std::function<void()> on_refused;
};

// The one ordered stream of commands to the keyboard. Every command reaches
// the keyboard in the order the program issued it: a batch of key-assignment
// work is one element of the stream, and any other command (lighting, modes,
// the shell's own) issued while work waits or runs takes its place behind it.
// Nothing ever blocks the GUI thread: the pauses the keyboard needs between
// some packets are waited out by a timer, so the window keeps running while
// the packets keep their order and their spacing, and the keyboard gets
// nothing else in between.
//
// A batch is built only when its turn comes, so it sees what the work
// before it left. A packet the keyboard does not take (the link gives up on
// a stalled keyboard and drops writes for a while) stops the batch; once the
// link has had time to recover the whole batch is sent again from its first
// packet, which the key-assignment sequences allow (each starts by clearing
// what it replaces and ends with the flash save). After the last attempt the
// batch is refused. The work belongs to one keyboard: drop_all ends it when
// that keyboard goes.
//
// A keyboard that may stand on another hardware profile than the window
// (it came with the handshake's profile, or a profile switch was cut short)
// gets a lead-in: steps that put it back, written before anything else. Every
// batch carries them at its front while they are owed, built before the
// batch itself, so the batch is built on the keyboard as the lead-in leaves
// it; and other commands
// wait behind a batch of the lead-in alone, until one batch carrying them
// has been taken; when that batch is refused, the commands behind it go.
//
// Once the program is ending, a batch the keyboard does not take is refused
// at once: it is not started over from its first packet. A batch of the
// lead-in alone, which only puts the keyboard back, keeps its attempts.
//
// A packet the link could not write at all, there being no keyboard (work
// issued after it went, as a question answered once it had gone, or once
// the goodbye is under way), refuses the batch at once: no attempt could
// reach a keyboard, as the next one to come starts a new stream (drop_all),
// so the user is told without waiting out the attempts.
//
// A packet the link tries off the window's thread (the keyboard has let a
// write time out) holds the batch until write_settled tells its outcome:
// taken, the batch goes on after it; not taken, it counts as an attempt the
// keyboard did not take, and the next starts at once. The lead-in alone and
// a batch's last attempt do not wait for it. A write taken while a batch
// waits to be sent again sends it at once.
class key_command_queue : public QObject
{
    Q_OBJECT
public:
    enum class write_outcome { taken, not_taken, trying, absent };
    // Writes one packet.
    using writer = std::function<write_outcome(const keyboard_command&)>;
    using builder = std::function<key_command_batch()>;

    // A batch is sent this many times at most, each time again after
    // keyboard_times' recovery.
    static constexpr int attempts = 3;
    // At most this many other commands wait: some five seconds of a
    // streaming effect (about 400 packets a second), longer than the
    // longest sequence (the six-profile reset, about three seconds) keeps
    // the keyboard. Only a keyboard that stalls makes the wait longer; then
    // the oldest lighting packets, stale frames by then, are dropped first,
    // so key events and profile commands keep their place.
    static constexpr int max_waiting_commands = 2048;

    // Batch packets go out through write_batch, other commands through
    // write_other.
    key_command_queue(writer write_batch, writer write_other, QObject* parent = nullptr);

    // Runs at once (up to the first pause) when nothing is waiting.
    // `dropped` runs when drop_all drops the batch before its turn.
    void enqueue(builder build, std::function<void()> dropped = {});
    // Written at once when nothing is waiting, else in its turn.
    void enqueue_command(const keyboard_command& command);
    // The keyboard went: the batch under way counts as refused, everything
    // waiting is dropped unsent (each batch's `dropped` runs, in order), no
    // pause of it runs on, and no lead-in is owed any more. Work that the
    // refusal issues goes with it.
    void drop_all();
    // Until a batch carrying them is taken, the steps of the batch `lead_in`
    // builds when a batch starts go before anything else; its on_sent runs
    // when they are taken.
    void owe_lead_in(builder lead_in);
    // No batch is sent again after this.
    void stop_retrying();
    // The outcome of the packet that was being tried; nothing when none is.
    void write_settled(bool taken);

    bool busy() const { return busy_; }
    // Work the user started waits or runs: a batch that is more than the
    // lead-in alone. Other commands and the lead-in alone are not the
    // user's work.
    bool holds_work() const;
    int waiting_commands() const { return waiting_commands_; }
    // The command waits unsent among the other commands.
    bool waits(const keyboard_command& command) const;

signals:
    void busy_changed(bool busy);
    void work_changed(bool holds);

private:
    // A batch to build, or (without a builder) another command.
    struct element
    {
        builder build;
        keyboard_command command{};
        std::function<void()> dropped;
    };

    void start_next();
    void start_batch(const builder& build);
    void go_on();
    void finish();
    // The batch is sent again from its first packet after `after_ms` (the
    // recovery time of keyboard_times when not given), or refused after the
    // last attempt.
    void retry_or_refuse();
    void retry_or_refuse(int after_ms);
    void retry();
    bool may_retry() const;
    // Ends the batch under way as refused and goes on with what waits.
    void refuse();
    // Ends the batch under way and runs the given outcome of it.
    void end_current(std::function<void()> key_command_batch::*outcome);
    void wait(int milliseconds, void (key_command_queue::*then)());
    void drop_oldest_command();
    void drop_front_commands();
    void set_busy(bool busy);
    void note_work();

    writer write_batch_;
    writer write_other_;
    std::deque<element> waiting_;
    int waiting_commands_ = 0;
    // The batch under way; empty between batches.
    key_command_batch current_;
    int next_step_ = 0;
    int attempt_ = 0;
    bool paused_ = false;   // the pause before the next step is over
    bool in_batch_ = false;
    bool awaiting_write_ = false;   // the next step is being tried
    bool work_shown_ = false;       // as work_changed last told
    bool busy_ = false;
    QTimer* timer_ = nullptr;
    void (key_command_queue::*after_wait_)() = nullptr;
    bool retrying_ = true;
    bool lead_in_alone_ = false;   // the batch under way
    // Empty while no lead-in is owed.
    builder lead_in_;
};
