#pragma once

#include "platform/stray_keys.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>

class QMessageBox;
class QTimer;
class QWindow;

// Shows the questions nobody expects (a device asking to connect) one at a
// time, and only while no modal dialog of the program is open. A modal
// dialog blocks every other window: a question shown beside it could not be
// clicked, and typing meant for one would answer the other. So a question
// waits, hidden, while a modal dialog is open, and one already shown makes
// way when a modal dialog opens; it comes back when the dialog closes. Its
// time to be answered runs only while it is on screen, and each time it
// appears it takes no answer for a moment (see answer_hold).
//
// A question may name its subject (a device's address). The time on screen
// belongs to the subject, not to one box: a new question about a subject
// whose earlier one went away unanswered (the device left and came back)
// goes on with the time that one had left. A subject whose question ran out
// gets a whole time again with its next question. The moment a box takes no
// answer belongs to the subject too: when the same subject's box comes back
// at once, with nothing else shown meanwhile, it goes on with what was left
// of it. A question about a subject never shown waits ahead of those about
// subjects already shown, and generally one about a subject that has been
// on screen for less time ahead of one whose has been longer, so subjects
// that keep coming back cannot keep a new one off the screen.
class question_queue : public QObject
{
public:
    using clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a shown box takes no answer.
    static constexpr std::chrono::milliseconds default_reading_time{500};
    // How soon a subject's box must come back to go on with its moment
    // without answers rather than start it again.
    static constexpr std::chrono::seconds hold_carry_over{3};

    // The program's one queue.
    static question_queue& instance();

    // Takes a box not yet shown; when its time runs out it is finished with
    // QMessageBox::NoButton. It leaves the queue when finished or destroyed.
    void add(QMessageBox* box, std::chrono::milliseconds timeout, const QString& subject = QString());

    // Whether a question about `subject` goes before one about `other`: its
    // subject has been on screen for less time, and `other`'s question is not
    // on screen now. A subject whose time ran out counts as having had it
    // all until its next question shows.
    bool goes_before(const QString& subject, const QString& other) const;

    // For tests: the time a shown box takes no answer, and the clock the
    // times on screen (and the keys' wait after a box went) are read from
    // (an empty one is the system's); a new clock forgets the subjects'
    // times.
    void set_reading_time(std::chrono::milliseconds reading_time) { reading_time_ = reading_time; }
    void set_clock(clock now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct waiting
    {
        QPointer<QMessageBox> box;
        const QObject* id; // the box, also while it is being destroyed
        QTimer* timer;
        std::chrono::milliseconds timeout;
        QString subject;
        std::chrono::milliseconds used{0};
        bool on_screen = false;
        std::chrono::steady_clock::time_point shown_at{};
    };

    explicit question_queue(QObject* parent);

    void update_soon();
    void update();
    void put_on_screen(waiting& entry);
    void take_off_screen(waiting& entry);
    std::chrono::milliseconds hold_for(const waiting& entry) const;
    std::chrono::milliseconds time_on_screen(const QString& subject) const;
    void time_up(const QObject* id);
    void drop(const QObject* id, int result);
    waiting* find(const QObject* id);
    void focus_moved(QWindow* now);

    std::deque<waiting> waiting_;
    bool update_pending_ = false;
    std::chrono::milliseconds reading_time_ = default_reading_time;
    clock now_;
    // The time on screen of each subject shown and not answered; the oldest
    // go first beyond a bound.
    QHash<QString, std::chrono::milliseconds> used_;
    std::deque<QString> used_order_;
    // The subject last on screen, how long its boxes have been on screen
    // since something else was, and when it went off screen.
    QString held_subject_;
    std::chrono::milliseconds held_{0};
    std::chrono::steady_clock::time_point held_until_{};
    // The box the user is typing in, if any.
    QPointer<QWindow> focused_box_;
    bool was_in_box_ = false;
    stray_keys stray_keys_;
};
