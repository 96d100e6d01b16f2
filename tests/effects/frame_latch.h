#pragma once

#include "lighting/effects/effect_frame_thread.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>

// Holds a frame thread inside its next frame until the thread is asked to
// finish, so a test can destroy the effect with that frame really in flight.
class frame_latch
{
public:
    explicit frame_latch(effect_frame_thread* thread)
    {
        thread->set_frame_hook([this, thread] {
            if (held_.exchange(true))
                return;
            entered_.release();
            while (!thread->isInterruptionRequested())
                QThread::msleep(1);
            left_ = true;
        });
    }

    // Whether a frame has started and is being held.
    bool frame_entered() const { return entered_.available() > 0; }
    // Whether the held frame has run to its end.
    bool frame_left() const { return left_; }

private:
    std::atomic<bool> held_{false};
    std::atomic<bool> left_{false};
    QSemaphore entered_;
};
