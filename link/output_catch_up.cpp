#include "link/output_catch_up.h"

#include "link/keyboard_times.h"

#include <QTimer>

output_catch_up::output_catch_up(QObject* parent)
    : QObject(parent)
    , timer_(new QTimer(this))
{
    // On time to the millisecond: a batch the ask starts retries at the
    // same interval, and so each ask comes before that batch's retry, which
    // may then drop what the ask sent, instead of right after it.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &output_catch_up::ask);
}

void output_catch_up::output_lost()
{
    lost_ = true;
    timer_->start(keyboard_times::in_use().catch_up_interval);
}

void output_catch_up::output_taken_again()
{
    if (!lost_)
        return;
    lost_ = false;
    timer_->start(0);
}

void output_catch_up::forget()
{
    lost_ = false;
    timer_->stop();
}

void output_catch_up::ask()
{
    if (!lost_)
        timer_->stop();
    emit due();
}
