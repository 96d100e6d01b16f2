/*
 * Runs posted jobs in order on one thread. A single mutex guards the queue, the frame count and
 * both flags, and one condition variable announces new work, finished work and stopping, so
 * waiters recheck their own condition after each wake-up.
 */
#include "fanlink/fan_link_worker.h"

#include "fanlink/fanlink_log.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

// The thread starts here and uses the other members at once, so thread_ must stay declared last.
fan_link_worker::fan_link_worker()
    : thread_(&fan_link_worker::run_jobs, this)
{
}

fan_link_worker::~fan_link_worker()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void fan_link_worker::post(std::function<void()> run, job_kind kind)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (kind == job_kind::frame) {
            // With eight frames waiting, a ninth pushes out the oldest and the count stays at
            // eight.
            if (pending_frames_ >= max_pending_frames)
                drop_oldest_frame_locked();
            ++pending_frames_;
        }
        jobs_.push_back({ std::move(run), kind });
    }
    changed_.notify_all();
}

void fan_link_worker::drop_oldest_frame_locked()
{
    // Always finds one: the caller holds the lock and pending_frames_ counts the frames in the
    // queue.
    const auto oldest = std::find_if(jobs_.begin(), jobs_.end(),
                                     [](const job& waiting) { return waiting.kind == job_kind::frame; });
    jobs_.erase(oldest);
    --pending_frames_;
    qCDebug(lcFanLink) << "fan devices lag behind: an old lighting frame is dropped";
}

void fan_link_worker::wait_until_idle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A running job has already left the queue, so busy_ is needed too. Called from within a job,
    // this would never return.
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void fan_link_worker::run_jobs()
{
    // Named, so /proc and profilers tell its wake-ups and time from the window's.
    pthread_setname_np(pthread_self(), "fan_link");
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return;   // stopping, and everything posted has run
        job next = std::move(jobs_.front());
        jobs_.pop_front();
        if (next.kind == job_kind::frame)
            --pending_frames_;
        busy_ = true;
        // Unlocked while the job runs, so a slow device does not block post().
        lock.unlock();
        next.run();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
