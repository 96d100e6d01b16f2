/*
 * Drives a frame thread and plays the frames it signals back. Starting and stopping keep a running
 * flag, a timer flag and a run number here, and each arriving frame is checked against the flag
 * and number before it is sent.
 */
#include "lighting/effects/light_threaded_effect_cmd.h"

#include "lighting/effects/effect_frame_thread.h"

light_threaded_effect_cmd::light_threaded_effect_cmd(QObject* parent)
    : light_effect_cmd(parent)
{
}

light_threaded_effect_cmd::~light_threaded_effect_cmd()
{
    // The join must come before QObject's destructor deletes the thread object as a child.
    if (thread_)
        thread_->finish();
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
        thread_->tick_now();
}

void light_threaded_effect_cmd::start_running(int interval_ms, bool restart)
{
    running_ = true;
    if (restart || !timer_active_)
        restart_timer(interval_ms);
}

void light_threaded_effect_cmd::restart_timer(int interval_ms)
{
    // Recorded even without a thread, so an unknown layout reports the same state.
    timer_active_ = true;
    timer_interval_ = interval_ms;
    if (thread_)
        thread_->start_frames(run_id_, interval_ms);
}

void light_threaded_effect_cmd::frame_at_once()
{
    if (thread_)
        thread_->frame_at_once(timer_interval_);
}

void light_threaded_effect_cmd::stop_timer()
{
    timer_active_ = false;
    if (thread_)
        thread_->stop_timer();
}

void light_threaded_effect_cmd::stop_running()
{
    running_ = false;
    // Frames of run 1 still queued fail the check in take_frame() once this is 2, even if the
    // effect has been started again by then.
    ++run_id_;
    timer_active_ = false;
    if (thread_)
        thread_->stop_frames();
}

void light_threaded_effect_cmd::take_frame(const effect_frame& frame, quint64 run_id)
{
    frame.handover.take();   // copied on the frame thread
    if (!running_ || run_id != run_id_)
        return;
    play_frame(frame);
    play_fan(frame);
}
