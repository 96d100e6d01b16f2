#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Keys typed for a window that went away under them (a question box the
// user was answering, whose device left) would land in whatever window the
// system focuses next, where Tab, Space and Enter press buttons the user
// never saw. While on, until the user clicks somewhere or a few seconds
// pass, a key reaches only a field that takes typed text, where it presses
// no button and nothing the user types is lost, and a modal dialog, which
// the program opened after the box went and which is answered as usual.
// In a field, Enter, Return and Escape are dropped too: they would make it
// act on a half-typed text (rename a macro, confirm a value) as no letter
// does. Every other key is dropped.
class stray_keys : public QObject
{
public:
    static constexpr std::chrono::seconds longest{3};
    using clock = std::function<std::chrono::steady_clock::time_point()>;

    // The time is read from `now`.
    stray_keys(clock now, QObject* parent = nullptr);

    void start();
    bool active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();

    clock now_;
    std::chrono::steady_clock::time_point since_{};
    bool on_ = false;
};
