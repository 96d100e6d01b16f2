#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>

class QMessageBox;
class QTimer;

// Shows the questions nobody expects (a device asking to connect) one at a
// time, and only while no modal dialog of the program is open. A modal
// dialog blocks every other window: a question shown beside it could not be
// clicked, and typing meant for one would answer the other. So a question
// waits, hidden, while a modal dialog is open, and one already shown makes
// way when a modal dialog opens; it comes back when the dialog closes. Its
// time to be answered runs only while it is shown, from the start each time
// it is shown, and each time it is shown it takes no answer for a moment
// (see answer_hold).
//
// A question may name its subject (a device's address). A new question about
// a subject whose earlier question was shown and went unanswered (the device
// left and came back) does not get a fresh time: the time of that first
// showing keeps running, and a question whose time ran out meanwhile is
// finished unanswered without being shown.
class question_queue : public QObject
{
public:
    using clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a shown box takes no answer.
    static constexpr std::chrono::milliseconds default_reading_time{500};

    // The program's one queue.
    static question_queue& instance();

    // Takes a box not yet shown; when its time runs out it is finished with
    // QMessageBox::NoButton. It leaves the queue when finished or destroyed.
    void add(QMessageBox* box, std::chrono::milliseconds timeout, const QString& subject = QString());

    // For tests: the time a shown box takes no answer, and the clock the
    // subjects' time is read from (an empty one is the system's); a new
    // clock forgets the subjects' times.
    void set_reading_time(std::chrono::milliseconds reading_time) { reading_time_ = reading_time; }
    void set_clock(clock now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct waiting
    {
        QPointer<QMessageBox> box;
        QTimer* timer;
        std::chrono::milliseconds timeout;
        QString subject;
        bool shown_before;
    };

    explicit question_queue(QObject* parent);

    void update_soon();
    void update();
    std::chrono::milliseconds time_left(waiting& entry);
    void drop(QMessageBox* box, const QString& subject);

    std::deque<waiting> waiting_;
    bool update_pending_ = false;
    std::chrono::milliseconds reading_time_ = default_reading_time;
    clock now_;
    // When each subject's time runs out, for the subjects whose question was
    // shown and left unanswered; the oldest go first beyond a bound.
    QHash<QString, std::chrono::steady_clock::time_point> deadlines_;
    std::deque<QString> deadline_order_;
};
