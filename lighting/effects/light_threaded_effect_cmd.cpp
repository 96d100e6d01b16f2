#include "lighting/effects/light_threaded_effect_cmd.h"

#include "lighting/effects/effect_frame_thread.h"

#include <QTimer>

light_threaded_effect_cmd::light_threaded_effect_cmd(QObject* parent)
    : light_effect_cmd(parent)
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &light_threaded_effect_cmd::frame_tick);
}

light_threaded_effect_cmd::~light_threaded_effect_cmd()
{
    timer_->stop();
    if (thread_)
        thread_->wait();
}

void light_threaded_effect_cmd::attach_frame_thread(effect_frame_thread* thread)
{
    thread_ = thread;
    thread_->setParent(this);
    connect(thread_, &effect_frame_thread::frame_ready, this, &light_threaded_effect_cmd::take_frame);
}

void light_threaded_effect_cmd::frame_tick()
{
    if (thread_)
        thread_->start_frame(run_id_);
}

void light_threaded_effect_cmd::start_running(int interval_ms, bool restart)
{
    running_ = true;
    if (restart || !timer_->isActive())
        timer_->start(interval_ms);
}

void light_threaded_effect_cmd::restart_timer(int interval_ms)
{
    timer_->start(interval_ms);
}

void light_threaded_effect_cmd::stop_running()
{
    running_ = false;
    ++run_id_;
    if (timer_->isActive())
        timer_->stop();
}

void light_threaded_effect_cmd::take_frame(const effect_frame& frame, quint64 run_id)
{
    if (!running_ || run_id != run_id_)
        return;
    play_frame(frame);
    play_fan(frame);
}
