#pragma once

#include <QObject>

#include <chrono>

class QTimer;

// While the keyboard takes no output, what it should hold (the lighting)
// is lost and nothing tells when it takes output again: a keyboard showing
// a steady colour is sent nothing more. So while output is lost, due asks
// every interval for what it should hold to be sent again, which gives the
// link a write to try on the keyboard (off the window's thread) until one is
// taken; once one has, due asks once more, after that write has returned.
class output_catch_up : public QObject
{
    Q_OBJECT
public:
    // Longer than the link's back-off after a timed-out write, so each ask
    // reaches the keyboard instead of being dropped.
    static constexpr std::chrono::milliseconds interval{ 1100 };

    explicit output_catch_up(QObject* parent = nullptr);

    void output_lost();
    void output_taken_again();
    // Another keyboard, none, or the goodbye: nothing is owed any more.
    void forget();

signals:
    void due();

private:
    void ask();

    QTimer* timer_;
    bool lost_ = false;
};
