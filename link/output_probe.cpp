#include "link/output_probe.h"

#include "platform/thread_handover.h"

#include <utility>

output_probe::output_probe(QObject* parent)
    : QObject(parent)
{
}

output_probe::~output_probe()
{
    if (thread_.joinable())
        thread_.join();
}

bool output_probe::busy() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_;
}

// The result is handed over under the lock; the queued call only says that
// it is there, so it may come late or after wait() has told it already.
void output_probe::start(write run)
{
    if (thread_.joinable())
        thread_.join();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = true;
        finished_ = false;
    }
    thread_ = std::thread([this, run = std::move(run)] {
        const int result = run();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            result_ = result;
            finished_ = true;
        }
        finished_changed_.notify_all();
        const auto tell = [this] { collect(); };
        QMetaObject::invokeMethod(this, handed_over<decltype(tell)>(tell), Qt::QueuedConnection);
    });
}

bool output_probe::wait(std::chrono::milliseconds within)
{
    return wait_then_collect([&](std::unique_lock<std::mutex>& lock, const auto& ended) {
        finished_changed_.wait_for(lock, within, ended);
    });
}

void output_probe::finish()
{
    wait_then_collect([&](std::unique_lock<std::mutex>& lock, const auto& ended) { finished_changed_.wait(lock, ended); });
}

template <typename Wait> bool output_probe::wait_then_collect(Wait wait)
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wait(lock, [this] { return !busy_ || finished_; });
    }
    collect();
    return !busy();
}

void output_probe::collect()
{
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!busy_ || !finished_)
            return;
        busy_ = false;
        result = result_;
    }
    thread_.join();
    emit ended(result);
}
