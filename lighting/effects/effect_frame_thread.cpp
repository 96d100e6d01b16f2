#include "lighting/effects/effect_frame_thread.h"

#include "platform/thread_handover.h"

#include <QTimer>

effect_frame_thread::effect_frame_thread(QObject* parent)
    : QThread(parent)
    , timer_(new QTimer)
{
    qRegisterMetaType<effect_frame>();
    timer_->moveToThread(this);
    connect(timer_, &QTimer::timeout, timer_, [this] { tick(ticks_per_wake_); });
    // The timer goes on this thread as it ends, so it is never stopped from
    // another one.
    connect(this, &QThread::finished, timer_, &QObject::deleteLater);
}

effect_frame_thread::~effect_frame_thread()
{
    finish();
    if (!isFinished())
        delete timer_;   // never started: no thread ever owned it
}

void effect_frame_thread::ensure_started()
{
    if (!isRunning() && !isFinished())
        start();
}

void effect_frame_thread::start_frames(quint64 run_id, int interval_ms)
{
    set_run(run_id);
    want_timer(true, interval_ms);
}

void effect_frame_thread::stop_timer()
{
    want_timer(false, interval_ms_);
}

void effect_frame_thread::stop_frames()
{
    set_run(0);
    stop_timer();
}

void effect_frame_thread::set_run(quint64 run_id)
{
    std::lock_guard<std::mutex> lock(frame_mutex_);
    if (run_id != run_id_)
        last_frame_.invalidate();   // a new run's first frame waits for none of the last
    run_id_ = run_id;
}

// The timer follows once the GUI thread is back in its event loop, as a
// timer of the GUI thread would only then start ticking: a tick never comes
// between two calls made while handling the same event.
void effect_frame_thread::want_timer(bool active, int interval_ms)
{
    if (!active && !timer_wanted_)
        return;
    timer_wanted_ = active;
    interval_ms_ = interval_ms;
    if (timer_change_pending_)
        return;
    timer_change_pending_ = true;
    QMetaObject::invokeMethod(this, [this] { change_timer(); }, Qt::QueuedConnection);
}

void effect_frame_thread::change_timer()
{
    timer_change_pending_ = false;
    if (finishing_)
        return;
    if (timer_wanted_)
        ensure_started();
    else if (!isRunning())
        return;
    const bool active = timer_wanted_;
    const int interval_ms = interval_ms_;
    call_here(
        [this, active, interval_ms] {
            if (!active) {
                timer_->stop();
                return;
            }
            tick_ms_ = interval_ms;
            wake_every(1);
        },
        Qt::QueuedConnection);
}

template <class Call>
void effect_frame_thread::call_here(Call call, Qt::ConnectionType type)
{
    QMetaObject::invokeMethod(timer_, handed_over<Call>(std::move(call)), type);
}

void effect_frame_thread::wake_every(int ticks)
{
    ticks_per_wake_ = ticks;
    // Qt keeps a coarse timer of 20 ms or less precise, so single ticks kept
    // their times; a wake-up standing for several ticks stays precise too,
    // where a coarse timer could move it by 5 % of its whole span.
    timer_->setTimerType(ticks == 1 ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer_->start(tick_ms_ * ticks);
}

void effect_frame_thread::sleep_to_next_frame()
{
    const int ticks = ticks_to_next_frame();
    if (timer_->isActive() && ticks != ticks_per_wake_)
        wake_every(ticks);
}

void effect_frame_thread::tick_now()
{
    ensure_started();
    call_here([this] { tick(1); }, Qt::BlockingQueuedConnection);
}

void effect_frame_thread::frame_at_once(int interval_ms)
{
    ensure_started();
    call_here([this, interval_ms] { tick_early(interval_ms); }, Qt::QueuedConnection);
}

// Frames never come closer than the interval, however fast the requests.
void effect_frame_thread::tick_early(int interval_ms)
{
    {
        std::lock_guard<std::mutex> lock(frame_mutex_);
        if (last_frame_.isValid() && last_frame_.elapsed() < interval_ms)
            return;
    }
    tick(1);
    if (timer_->isActive())
        timer_->start();
}

void effect_frame_thread::finish()
{
    finishing_ = true;
    requestInterruption();
    quit();
    wait();
    // Qt's wait() for a thread that has already ended reads its state under
    // Qt's lock alone; run() hands the end of the thread over.
    handover_acquire(this);
}

void effect_frame_thread::set_frame_hook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(frame_mutex_);
    frame_hook_ = std::move(hook);
}

void effect_frame_thread::run()
{
    exec();
    handover_release(this);
}

void effect_frame_thread::tick(int ticks)
{
    std::lock_guard<std::mutex> lock(frame_mutex_);
    if (run_id_ == 0)
        return;
    if (frame_hook_)
        frame_hook_();
    pass_ticks(ticks - 1);
    // A tick that has nothing to show (a key-driven effect at rest, Randrop
    // taking new settings) sends nothing, so it need not wake the GUI thread
    // either.
    const effect_frame frame = compute_frame();
    if (!frame.empty()) {
        last_frame_.start();
        emit frame_ready(frame, run_id_);
    }
    sleep_to_next_frame();
}
