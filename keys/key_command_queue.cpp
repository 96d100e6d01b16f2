#include "keys/key_command_queue.h"

#include "keys/home_log.h"

#include <QTimer>

#include <utility>

key_command_queue::key_command_queue(writer write, QObject* parent)
    : QObject(parent)
    , write_(std::move(write))
{
}

void key_command_queue::enqueue(builder build)
{
    waiting_.push_back(std::move(build));
    if (busy_)
        return;
    set_busy(true);
    start_next();
}

void key_command_queue::start_next()
{
    if (waiting_.empty()) {
        set_busy(false);
        return;
    }
    const builder build = waiting_.front();
    waiting_.pop_front();
    current_ = build();
    next_step_ = 0;
    attempt_ = 1;
    paused_ = false;
    go_on();
}

void key_command_queue::go_on()
{
    while (next_step_ < current_.steps.size()) {
        const key_command_batch::step& step = current_.steps.at(next_step_);
        if (step.pause_before_ms > 0 && !paused_) {
            paused_ = true;
            QTimer::singleShot(step.pause_before_ms, Qt::PreciseTimer, this, &key_command_queue::go_on);
            return;
        }
        paused_ = false;
        if (!write_(step.packet)) {
            retry_or_refuse();
            return;
        }
        ++next_step_;
    }
    if (current_.on_sent)
        current_.on_sent();
    if (current_.pause_after_ms > 0)
        QTimer::singleShot(current_.pause_after_ms, Qt::PreciseTimer, this, &key_command_queue::start_next);
    else
        start_next();
}

void key_command_queue::retry_or_refuse()
{
    if (attempt_ < attempts) {
        qCDebug(lcHome) << "keyboard took no command, batch sent again later; attempt" << attempt_;
        ++attempt_;
        next_step_ = 0;
        paused_ = false;
        QTimer::singleShot(recovery_ms, Qt::PreciseTimer, this, &key_command_queue::go_on);
        return;
    }
    qCDebug(lcHome) << "keyboard took no command, batch given up";
    if (current_.on_refused)
        current_.on_refused();
    start_next();
}

void key_command_queue::set_busy(bool busy)
{
    busy_ = busy;
    emit busy_changed(busy);
}
