#include "keys/key_command_queue.h"

#include "keys/home_log.h"
#include "link/keyboard_times.h"

#include <QTimer>

#include <algorithm>
#include <utility>

key_command_queue::key_command_queue(writer write_batch, writer write_other, QObject* parent)
    : QObject(parent)
    , write_batch_(std::move(write_batch))
    , write_other_(std::move(write_other))
    , timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { (this->*after_wait_)(); });
}

void key_command_queue::enqueue(builder build, std::function<void()> dropped)
{
    waiting_.push_back({ std::move(build), {}, std::move(dropped) });
    if (busy_) {
        note_work();
        return;
    }
    set_busy(true);
    start_next();
}

void key_command_queue::enqueue_command(const keyboard_command& command)
{
    if (!busy_ && !lead_in_) {
        write_other_(command);
        return;
    }
    if (waiting_commands_ >= max_waiting_commands)
        drop_oldest_command();
    waiting_.push_back({ {}, command, {} });
    ++waiting_commands_;
    if (!busy_) {
        set_busy(true);
        start_next();
    }
}

void key_command_queue::owe_lead_in(builder lead_in)
{
    lead_in_ = std::move(lead_in);
}

void key_command_queue::stop_retrying()
{
    retrying_ = false;
}

// A keyboard that takes output again while a batch waits to be sent again
// gets it at once.
void key_command_queue::write_settled(bool taken)
{
    if (!std::exchange(awaiting_write_, false)) {
        if (taken && timer_->isActive() && after_wait_ == &key_command_queue::retry) {
            timer_->stop();
            retry();
        }
        return;
    }
    // The keyboard has just been waited for: the next attempt starts at once.
    if (!taken) {
        retry_or_refuse(0);
        return;
    }
    ++next_step_;
    go_on();
}

void key_command_queue::drop_oldest_command()
{
    const auto is_command = [](const element& e) { return !e.build; };
    auto oldest = std::find_if(waiting_.begin(), waiting_.end(), [&](const element& e) {
        return is_command(e) && e.command[0] == lighting_command_class;
    });
    if (oldest == waiting_.end())
        oldest = std::find_if(waiting_.begin(), waiting_.end(), is_command);
    qCDebug(lcHome) << "too many commands waiting, the oldest dropped" << Qt::hex << oldest->command[0];
    waiting_.erase(oldest);
    --waiting_commands_;
}

// The commands that waited for a lead-in the keyboard did not take go, as
// the link drops what a stalled keyboard does not take: they do not hold
// the stream, and the notice of work refused before them, while the
// keyboard takes nothing. The lead-in stays owed.
void key_command_queue::drop_front_commands()
{
    while (!waiting_.empty() && !waiting_.front().build) {
        waiting_.pop_front();
        --waiting_commands_;
    }
}

void key_command_queue::start_next()
{
    while (!waiting_.empty()) {
        if (lead_in_ && !waiting_.front().build) {
            start_batch([this] {
                key_command_batch lead_in;
                lead_in.on_refused = [this] { drop_front_commands(); };
                return lead_in;
            });
            return;
        }
        element next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!next.build) {
            --waiting_commands_;
            write_other_(next.command);
            continue;
        }
        start_batch(next.build);
        return;
    }
    note_work();
    set_busy(false);
}

// The lead-in is built before the batch, which is then built on the keyboard
// as the lead-in leaves it; a batch that finds at its turn that a lead-in is
// owed carries it as it stands then. The lead-in is settled by the batch's
// being taken, before what the batch itself does then.
void key_command_queue::start_batch(const builder& build)
{
    const bool owed_before = bool(lead_in_);
    key_command_batch lead_in = owed_before ? lead_in_() : key_command_batch{};
    current_ = build();
    lead_in_alone_ = lead_in_ && current_.steps.isEmpty();
    if (lead_in_ && !owed_before)
        lead_in = lead_in_();
    if (lead_in_) {
        current_.steps = lead_in.steps + current_.steps;
        current_.on_sent = [this, taken = std::move(lead_in.on_sent), then = std::move(current_.on_sent)] {
            lead_in_ = {};
            if (taken)
                taken();
            if (then)
                then();
        };
    }
    next_step_ = 0;
    attempt_ = 1;
    paused_ = false;
    in_batch_ = true;
    note_work();
    go_on();
}

void key_command_queue::go_on()
{
    while (next_step_ < current_.steps.size()) {
        const key_command_batch::step& step = current_.steps.at(next_step_);
        if (step.pause_before_ms > 0 && !paused_) {
            paused_ = true;
            wait(step.pause_before_ms, &key_command_queue::go_on);
            return;
        }
        paused_ = false;
        switch (write_batch_(step.packet)) {
        case write_outcome::taken:
            break;
        case write_outcome::trying:
            // The lead-in alone is retried on its own time, so the commands
            // behind it are dropped no later than before. The last attempt
            // is not waited for either, so the user hears of a keyboard that
            // takes nothing as soon as before writes were tried off the
            // window's thread; should the keyboard take the write after
            // all, the refusal has already owed what puts it back.
            if (lead_in_alone_ || attempt_ >= attempts)
                retry_or_refuse();
            else
                awaiting_write_ = true;
            return;
        case write_outcome::not_taken:
            retry_or_refuse();
            return;
        case write_outcome::absent:
            qCDebug(lcHome) << "no keyboard to take the batch, given up";
            refuse();
            return;
        }
        ++next_step_;
    }
    if (current_.pause_after_ms > 0)
        wait(current_.pause_after_ms, &key_command_queue::finish);
    else
        finish();
}

// The keyboard took the batch only once the hold after it is over: a
// keyboard that goes during that hold may not have kept it.
void key_command_queue::finish()
{
    end_current(&key_command_batch::on_sent);
    start_next();
}

void key_command_queue::retry_or_refuse()
{
    retry_or_refuse(int(keyboard_times::in_use().recovery.count()));
}

void key_command_queue::retry_or_refuse(int after_ms)
{
    if (attempt_ < attempts && may_retry()) {
        qCDebug(lcHome) << "keyboard took no command, batch sent again later; attempt" << attempt_;
        ++attempt_;
        next_step_ = 0;
        paused_ = false;
        wait(after_ms, &key_command_queue::retry);
        return;
    }
    qCDebug(lcHome) << "keyboard took no command, batch given up";
    refuse();
}

void key_command_queue::refuse()
{
    end_current(&key_command_batch::on_refused);
    start_next();
}

bool key_command_queue::may_retry() const
{
    return retrying_ || lead_in_alone_;
}

// Retrying may have stopped while the keyboard recovered.
void key_command_queue::retry()
{
    if (may_retry())
        go_on();
    else
        retry_or_refuse();
}

// The batch is gone before its outcome runs, so an outcome that issues work
// or drops everything finds no batch under way. Outside a batch current_ is
// empty (every end empties it), so nothing is called then.
void key_command_queue::end_current(std::function<void()> key_command_batch::*outcome)
{
    in_batch_ = false;
    awaiting_write_ = false;
    const std::function<void()> then = std::exchange(current_, {}).*outcome;
    if (then)
        then();
}

void key_command_queue::drop_all()
{
    qCDebug(lcHome) << "drop_all()" << waiting_.size();
    timer_->stop();
    const std::deque<element> dropped = std::exchange(waiting_, {});
    end_current(&key_command_batch::on_refused);
    for (const element& e : dropped)
        if (e.dropped)
            e.dropped();
    waiting_.clear();
    waiting_commands_ = 0;
    lead_in_ = {};
    note_work();
    if (busy_)
        set_busy(false);
}

void key_command_queue::wait(int milliseconds, void (key_command_queue::*then)())
{
    after_wait_ = then;
    timer_->start(milliseconds);
}

bool key_command_queue::holds_work() const
{
    return (in_batch_ && !lead_in_alone_)
           || std::any_of(waiting_.cbegin(), waiting_.cend(), [](const element& e) { return bool(e.build); });
}

bool key_command_queue::waits(const keyboard_command& command) const
{
    return std::any_of(waiting_.cbegin(), waiting_.cend(),
                       [&command](const element& e) { return !e.build && e.command == command; });
}

void key_command_queue::note_work()
{
    const bool holds = holds_work();
    if (holds == work_shown_)
        return;
    work_shown_ = holds;
    emit work_changed(holds);
}

void key_command_queue::set_busy(bool busy)
{
    busy_ = busy;
    emit busy_changed(busy);
}
