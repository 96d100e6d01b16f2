#pragma once

#include <QObject>

class QTimer;

// While the keyboard takes no output, what it should hold (the lighting)
// is lost and nothing tells when it takes output again: a keyboard showing
// a steady colour is sent nothing more. So while output is lost, due asks
// every interval for what it should hold to be sent again, which gives the
// link a write to try on the keyboard (off the window's thread) until one is
// taken; once one has, due asks once more, after that write has returned.
// The interval is keyboard_times' catch_up_interval.
class output_catch_up : public QObject
{
    Q_OBJECT
public:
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
