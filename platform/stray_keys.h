#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>

// Keys typed for a window that went away under them (a question box the
// user was answering, whose device left) would land in whatever window the
// system focuses next, where Tab and Space press buttons the user never
// saw. While on, the program's windows drop every key until the user clicks
// somewhere or a few seconds pass.
class stray_keys : public QObject
{
public:
    static constexpr std::chrono::seconds longest{3};

    explicit stray_keys(QObject* parent = nullptr);

    void start();
    bool active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();

    QElapsedTimer since_;
    bool on_ = false;
};
