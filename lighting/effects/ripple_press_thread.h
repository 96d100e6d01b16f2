#pragma once

#include "lighting/effects/effect_frame_thread.h"

#include <mutex>

// The frame thread of a key-driven effect (Ripple, Flow, Reactive). `Frame`
// is the effect's frame computation: it keeps the key grid that presses on
// the GUI thread write and frames on this thread read and advance. One lock
// serialises the two, so every press is taken by exactly one frame and no
// frame sees a half-written grid. A frame holds the lock for a few
// microseconds; presses never wait longer than that.
template <class Frame>
class ripple_press_thread : public effect_frame_thread
{
public:
    using settings_type = typename Frame::settings_type;

    ripple_press_thread(int layout_code, QObject* parent)
        : effect_frame_thread(parent)
        , layout_code_(layout_code)
        , frame_(layout_code)
    {
    }

    int layout_code() const { return layout_code_; }

    settings_type settings() const { return settings_.get(); }

    // Changes the settings the following frames take.
    template <class Change>
    void change_settings(Change change)
    {
        settings_.update(change);
    }

    // Runs `use` on the key grid while no frame is being computed.
    template <class Use>
    auto with_frame(Use use)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return use(frame_);
    }

protected:
    effect_frame compute_frame() override
    {
        const settings_type settings = settings_.get();
        std::lock_guard<std::mutex> lock(mutex_);
        return frame_.next(settings);
    }

private:
    const int layout_code_;
    settings_snapshot<settings_type> settings_;
    std::mutex mutex_;
    Frame frame_;
};
