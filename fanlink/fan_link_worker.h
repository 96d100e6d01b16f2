#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The one thread that talks to the fan controllers and the power supply, so
// that a frame's writes (up to 81 reports) and the power supply's answer wait
// never hold up the window. Jobs run one after another in the order they were
// posted; the thread sleeps while there is nothing to do.
//
// Lighting frames may pile up behind a device that takes its reports slowly.
// A frame is superseded by the next, so once max_pending_frames are waiting
// the oldest waiting frame is dropped; other jobs are never dropped.
class fan_link_worker
{
public:
    enum class job_kind { frame, keep };
    static constexpr std::size_t max_pending_frames = 8;

    fan_link_worker();
    ~fan_link_worker();   // runs what is queued, then joins the thread

    fan_link_worker(const fan_link_worker&) = delete;
    fan_link_worker& operator=(const fan_link_worker&) = delete;

    void post(std::function<void()> job, job_kind kind = job_kind::frame);

    // Returns once every job posted so far has run.
    void wait_until_idle();

private:
    struct job
    {
        std::function<void()> run;
        job_kind kind;
    };

    void run_jobs();
    void drop_oldest_frame_locked();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<job> jobs_;
    std::size_t pending_frames_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
