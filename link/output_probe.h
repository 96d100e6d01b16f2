#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One write to a keyboard that has let a write time out, made on a thread of
// its own, so the window's thread never waits for such a keyboard. At most
// one is under way; its result comes back on the thread that owns the
// probe (ended), or at once when that thread asks for it (wait).
class output_probe : public QObject
{
    Q_OBJECT
public:
    // The write; libusb's result.
    using write = std::function<int()>;

    explicit output_probe(QObject* parent = nullptr);
    ~output_probe() override;   // waits for the write under way; its result is not told

    bool busy() const;
    // Starts `run` on the probe's thread; the caller checks busy() first.
    void start(write run);
    // Waits up to `within` for the write under way to end, and tells its
    // result (ended) before it returns when it did. True when none is left.
    bool wait(std::chrono::milliseconds within);
    // The same without a bound: the write's own time-out ends it.
    void finish();

signals:
    void ended(int result);

private:
    template <typename Wait> bool wait_then_collect(Wait wait);
    void collect();

    mutable std::mutex mutex_;
    std::condition_variable finished_changed_;
    std::thread thread_;
    bool busy_ = false;
    bool finished_ = false;
    int result_ = 0;
};
