#pragma once

#include "lighting/effects/effect_frame.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

// The frame thread of an effect: each start computes one frame in run() and
// hands it over whole, by value, through a queued signal to the command
// object on the GUI thread.
class effect_frame_thread : public QThread
{
    Q_OBJECT
public:
    explicit effect_frame_thread(QObject* parent = nullptr);

    // Starts one frame for run `run_id`, unless the previous frame is still
    // being computed: then this tick is lost. GUI thread only.
    void start_frame(quint64 run_id);

signals:
    void frame_ready(const effect_frame& frame, quint64 run_id);

protected:
    // One frame, computed on the frame thread from a snapshot of the settings
    // taken at its start.
    virtual effect_frame compute_frame() = 0;

private:
    void run() final;

    quint64 run_id_ = 0;
};

// Settings written by the GUI thread and read whole by a frame at its start.
template <class T>
class settings_snapshot
{
public:
    T get() const
    {
        QMutexLocker lock(&mutex_);
        return value_;
    }

    template <class Change>
    void update(Change change)
    {
        QMutexLocker lock(&mutex_);
        change(value_);
    }

private:
    mutable QMutex mutex_;
    T value_;
};
