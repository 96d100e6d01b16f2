#pragma once

#include "lighting/effects/effect_frame_thread.h"

// The frame thread of an effect whose frame computation the GUI thread
// (re)starts with new settings (Snake Marquee, Randrop, the demonstration).
// The settings wait in a snapshot; the next frame takes them, restarts the
// computation with them and goes on. So the GUI thread never writes what a
// running frame reads, and a frame already running finishes with the old
// settings.
//
// `Frame` is the effect's frame computation: constructed with the layout
// code, `start(const Settings&)` and `effect_frame next()`.
template <class Frame, class Settings>
class restarting_frame_thread : public effect_frame_thread
{
public:
    restarting_frame_thread(int layout_code, QObject* parent)
        : effect_frame_thread(parent)
        , frame_(layout_code)
    {
    }

    // The settings the next frame restarts with.
    void restart_with(const Settings& settings)
    {
        settings_.update([&](pending& p) {
            p.settings = settings;
            ++p.restarts;
        });
    }

protected:
    effect_frame compute_frame() override
    {
        const pending p = settings_.get();
        if (p.restarts != restarts_) {
            restarts_ = p.restarts;
            frame_.start(p.settings);
        }
        return frame_.next();
    }

    // The computation as the last frame left it, for this thread only.
    Frame& frame() { return frame_; }
    const Frame& frame() const { return frame_; }

private:
    struct pending
    {
        Settings settings;
        quint64 restarts = 0;
    };
    settings_snapshot<pending> settings_;
    quint64 restarts_ = 0;
    Frame frame_;
};
