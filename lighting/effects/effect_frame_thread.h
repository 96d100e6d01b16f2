#pragma once

#include "lighting/effects/effect_frame.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <mutex>

class QTimer;

// The frame thread of an effect: one thread of its own, started when the
// effect first runs and kept until its owner goes. Its timer lives on this
// thread, so every tick computes one frame right here and hands it over
// whole, by value, through a queued signal to the command object on the GUI
// thread: a running effect wakes this thread and the GUI thread once per
// frame, nothing else. A computation that makes a frame only every few ticks
// says how many ticks away its next frame is, and the timer sleeps through
// the ticks in between.
//
// Frames are tagged with the run they belong to. Once the run is stopped no
// frame of it is computed any more; the command object drops those already
// on their way.
class effect_frame_thread : public QThread
{
    Q_OBJECT
public:
    explicit effect_frame_thread(QObject* parent = nullptr);
    // Joins the thread if its owner has not (see finish()).
    ~effect_frame_thread() override;

    // The following calls are for the GUI thread.

    // Frames from now on belong to run `run_id`, one per tick of a timer
    // (re)started at `interval_ms` once the GUI thread is back in its event
    // loop.
    void start_frames(quint64 run_id, int interval_ms);
    // The timer stops; the run goes on, its frames come from tick_now() only.
    void stop_timer();
    // The timer stops and no frame is computed for any run. Returns once a
    // frame being computed is done, so none of the stopped run follows.
    void stop_frames();
    // One tick now, as the timer's; returns once its frame (if any) has been
    // computed and, unless empty, queued for the receiver.
    void tick_now();
    // A frame now, without waiting for the next tick, unless the last frame
    // was sent less than `interval_ms` ago; the timer then counts its
    // interval afresh from this frame. Returns at once.
    void frame_at_once(int interval_ms);
    // Stops and joins the thread; its owner calls this before it goes, while
    // the frame computation still exists.
    void finish();

    // Called on this thread at the start of every frame, before its
    // computation; lets tests hold a frame in flight.
    void set_frame_hook(std::function<void()> hook);

signals:
    void frame_ready(const effect_frame& frame, quint64 run_id);

protected:
    // One frame, computed on the frame thread from a snapshot of the settings
    // taken at its start.
    virtual effect_frame compute_frame() = 0;
    // The ticks from the last one computed to the next that makes a frame
    // (1: the very next); the timer wakes the thread only for that one.
    virtual int ticks_to_next_frame() const { return 1; }
    // Passes ticks the timer slept through; called before the frame of the
    // tick that wakes it. None of them makes a frame.
    virtual void pass_ticks(int /*ticks*/) {}

private:
    void run() override;
    void tick(int ticks);
    void tick_early(int interval_ms);
    void sleep_to_next_frame();
    void wake_every(int ticks);
    void ensure_started();
    void set_run(quint64 run_id);
    void want_timer(bool active, int interval_ms);
    void change_timer();
    // Runs `call` on this thread through its event queue, handed over whole
    // (see thread_handover.h).
    template <class Call>
    void call_here(Call call, Qt::ConnectionType type);

    // GUI thread: what the timer is to do, until change_timer() passes it on.
    bool timer_wanted_ = false;
    int interval_ms_ = 0;
    bool timer_change_pending_ = false;
    bool finishing_ = false;

    QTimer* timer_;                   // lives on this thread
    // This thread: the interval of one tick, and how many ticks the timer's
    // every wake-up stands for.
    int tick_ms_ = 0;
    int ticks_per_wake_ = 1;
    // Held by a frame from its start to its hand-over. The locks of the frame
    // threads are the C++ library's, whose waits ThreadSanitizer sees.
    std::mutex frame_mutex_;
    quint64 run_id_ = 0;              // 0: no run
    std::function<void()> frame_hook_;
    QElapsedTimer last_frame_;        // since the last frame sent; none in a new run
};

// Settings written by the GUI thread and read whole by a frame at its start.
template <class T>
class settings_snapshot
{
public:
    T get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }

    template <class Change>
    void update(Change change)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        change(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_;
};
