#pragma once

#include "lighting/effects/light_effect_cmd.h"

class effect_frame_thread;

// A command object whose frames are computed on a frame thread of its own,
// one per tick of that thread's timer. Only frames of the current run are
// sent: stopping drops a frame still being computed or on its way, so a
// stopped effect never writes over the one applied after it.
class light_threaded_effect_cmd : public light_effect_cmd
{
    Q_OBJECT
public:
    // Stops the frame thread and joins it.
    ~light_threaded_effect_cmd() override;

    bool is_running() const { return running_; }
    // The frame thread of the current layout; none for an unknown layout.
    effect_frame_thread* frame_thread() const { return thread_; }
    // Whether the frame timer runs, and at which interval it was last started.
    bool timer_active() const { return timer_active_; }
    int timer_interval() const { return timer_interval_; }

    // Stops the timer but not the run: frames then come from frame_tick()
    // alone, until the effect is started again.
    void stop_timer();
    // One tick by hand, as the timer's: returns once its frame has been
    // computed and queued for this object.
    void frame_tick();

protected:
    explicit light_threaded_effect_cmd(QObject* parent);

    // Takes ownership of the frame thread and receives its frames.
    void attach_frame_thread(effect_frame_thread* thread);
    // Marks the effect running and runs the timer at `interval_ms`; a timer
    // already active keeps its interval unless `restart` is set.
    void start_running(int interval_ms, bool restart);
    void restart_timer(int interval_ms);
    // A frame now rather than at the next tick, at most one per interval.
    void frame_at_once();
    // Marks the effect stopped, stops the timer and drops frames in flight.
    void stop_running();

    // The effect's fan output of a frame that is being sent.
    virtual void play_fan(const effect_frame& frame) = 0;

private:
    void take_frame(const effect_frame& frame, quint64 run_id);

    effect_frame_thread* thread_ = nullptr;
    bool running_ = false;
    bool timer_active_ = false;
    int timer_interval_ = 0;
    quint64 run_id_ = 1;
};
