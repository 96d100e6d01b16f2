#include "lighting/sensors/pulse_monitor_source.h"

#include "lighting/sensors/pulse_audio_stream.h"
#include "lighting/sensors/sensors_log.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

constexpr auto retry_delay = std::chrono::seconds(2);

} // namespace

// What one capture thread shares with its source: the stop request, the
// end of the thread and the captured packets. Each start makes a new one, so
// a thread left behind never touches the next capture's.
struct pulse_monitor_source::capture_state
{
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool finished = false;
    std::deque<packet> queue;

    bool stop_requested()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return stopping;
    }

    // Waits for the retry delay; false when a stop was asked for meanwhile.
    bool wait_before_retry()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return !changed.wait_for(lock, retry_delay, [this] { return stopping; });
    }

    void push(const packet& p)
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(p);
        if (queue.size() > queue_limit)
            queue.pop_front();
    }

    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        changed.notify_all();
    }
};

pulse_monitor_source::pulse_monitor_source(audio_stream_opener open)
    : open_(open ? std::move(open) : audio_stream_opener(&pulse_audio_stream::open))
{
}

pulse_monitor_source::~pulse_monitor_source()
{
    stop();
}

void pulse_monitor_source::start()
{
    if (thread_.joinable())
        return;
    state_ = std::make_shared<capture_state>();
    // The thread gets its own references, valid however long it runs.
    thread_ = std::thread(&pulse_monitor_source::capture_loop, state_, open_);
}

void pulse_monitor_source::stop()
{
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->stopping = true;
    state_->changed.notify_all();
    const bool ended = state_->changed.wait_for(lock, stop_wait, [this] { return state_->finished; });
    lock.unlock();
    if (ended) {
        thread_.join();
        return;
    }
    qCDebug(lcSensors) << "captureBandLevels() the sound server does not answer; the capture ends when it does";
    thread_.detach();
}

std::vector<audio_capture_source::packet> pulse_monitor_source::take_packets()
{
    if (!state_)
        return {};
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::vector<packet> taken(std::make_move_iterator(state_->queue.begin()),
                              std::make_move_iterator(state_->queue.end()));
    state_->queue.clear();
    return taken;
}

void pulse_monitor_source::capture_loop(const std::shared_ptr<capture_state>& state, const audio_stream_opener& open)
{
    std::unique_ptr<audio_stream> stream;
    packet buffer;
    while (!state->stop_requested()) {
        if (!stream) {
            stream = open();
            if (!stream && !state->wait_before_retry())
                break;
            continue;
        }
        if (!stream->read(buffer)) {
            stream.reset();
            if (!state->wait_before_retry())
                break;
            continue;
        }
        state->push(buffer);
    }
    stream.reset();
    state->finish();
}
