#pragma once

#include "link/keyboard_command.h"

#include <QObject>
#include <QVector>

#include <deque>
#include <functional>

// One piece of key-assignment work for the keyboard: its packets in order,
// each after its pause, a hold after the last, and what follows once the
// keyboard has taken every packet, or when it would not take them.
struct key_command_batch
{
    struct step
    {
        keyboard_command packet;
        int pause_before_ms = 0;
    };

    QVector<step> steps;
    int pause_after_ms = 0;
    std::function<void()> on_sent;
    std::function<void()> on_refused;
};

// Sends batches one after the other without ever blocking the GUI thread:
// the pauses the keyboard needs between some packets are waited out by a
// timer, so the window keeps running while the packets keep their order
// and their spacing.
//
// A batch is built only when its turn comes, so it sees what the batches
// before it left. A packet the keyboard does not take (the link gives up
// on a stalled keyboard and drops writes for a while) stops the batch; once
// the link has had time to recover the whole batch is sent again from its
// first packet, which the key-assignment sequences allow (each starts by
// clearing what it replaces and ends with the flash save). After the last
// attempt the batch is refused.
class key_command_queue : public QObject
{
    Q_OBJECT
public:
    // Writes one packet; false when the keyboard did not take it.
    using writer = std::function<bool(const keyboard_command&)>;
    using builder = std::function<key_command_batch()>;

    static constexpr int attempts = 3;
    // Longer than the link's back-off after a timed-out write.
    static constexpr int recovery_ms = 1100;

    explicit key_command_queue(writer write, QObject* parent = nullptr);

    // Runs at once (up to the first pause) when nothing is waiting.
    void enqueue(builder build);
    bool busy() const { return busy_; }

signals:
    void busy_changed(bool busy);

private:
    void start_next();
    void go_on();
    void retry_or_refuse();
    void set_busy(bool busy);

    writer write_;
    std::deque<builder> waiting_;
    key_command_batch current_;
    int next_step_ = 0;
    int attempt_ = 0;
    bool paused_ = false;   // the pause before the next step is over
    bool busy_ = false;
};
