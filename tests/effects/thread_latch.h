#pragma once

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

// Holds a thread inside the next call of one of its hooks (the start of a
// frame, of a temperature scan) until the thread is asked to finish, so a
// test can destroy the thread's owner with that work really in flight.
class thread_latch
{
public:
    template <class Thread>
    thread_latch(Thread* thread, void (Thread::*set_hook)(std::function<void()>))
    {
        (thread->*set_hook)([this, thread] { hold(thread); });
    }

    // Whether the work has started and is being held.
    bool entered() const { return entered_.available() > 0; }
    // Whether the held work has run to its end.
    bool left() const { return left_; }

private:
    void hold(const QThread* thread)
    {
        if (held_.exchange(true))
            return;
        entered_.release();
        while (!thread->isInterruptionRequested())
            QThread::msleep(1);
        left_ = true;
    }

    std::atomic<bool> held_{false};
    std::atomic<bool> left_{false};
    QSemaphore entered_;
};
