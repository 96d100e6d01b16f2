#include "lighting/effects/effect_frame_thread.h"

#include <QTimer>

effect_frame_thread::effect_frame_thread(QObject* parent)
    : QThread(parent)
    , timer_(new QTimer)
{
    qRegisterMetaType<effect_frame>();
    timer_->moveToThread(this);
    connect(timer_, &QTimer::timeout, timer_, [this] { tick(); });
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
    {
        QMutexLocker lock(&frame_mutex_);
        run_id_ = run_id;
    }
    ensure_started();
    QTimer* timer = timer_;
    QMetaObject::invokeMethod(timer, [timer, interval_ms] { timer->start(interval_ms); });
}

void effect_frame_thread::stop_timer()
{
    if (!isRunning())
        return;
    QTimer* timer = timer_;
    QMetaObject::invokeMethod(timer, [timer] { timer->stop(); });
}

void effect_frame_thread::stop_frames()
{
    {
        QMutexLocker lock(&frame_mutex_);
        run_id_ = 0;
    }
    stop_timer();
}

void effect_frame_thread::tick_now()
{
    ensure_started();
    QMetaObject::invokeMethod(timer_, [this] { tick(); }, Qt::BlockingQueuedConnection);
}

void effect_frame_thread::finish()
{
    requestInterruption();
    quit();
    wait();
}

void effect_frame_thread::set_frame_hook(std::function<void()> hook)
{
    QMutexLocker lock(&frame_mutex_);
    frame_hook_ = std::move(hook);
}

void effect_frame_thread::run()
{
    exec();
}

void effect_frame_thread::tick()
{
    QMutexLocker lock(&frame_mutex_);
    if (run_id_ == 0)
        return;
    if (frame_hook_)
        frame_hook_();
    // A tick that only counts down (Randrop) or has nothing to show (a
    // key-driven effect at rest) sends nothing, so it need not wake the GUI
    // thread either.
    const effect_frame frame = compute_frame();
    if (!frame.empty())
        emit frame_ready(frame, run_id_);
}
