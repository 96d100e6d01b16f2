#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>

class QMessageBox;
class QTimer;

// Shows the questions nobody expects (a device asking to connect) one at a
// time, and only while no modal dialog of the program is open. A modal
// dialog blocks every other window: a question shown beside it could not be
// clicked, and typing meant for one would answer the other. So a question
// waits, hidden, while a modal dialog is open, and one already shown makes
// way when a modal dialog opens; it comes back when the dialog closes. Its
// time to be answered runs only while it is shown, from the start each time
// it is shown.
class question_queue : public QObject
{
public:
    // The program's one queue.
    static question_queue& instance();

    // Takes a box not yet shown; when its time runs out it is finished with
    // QMessageBox::NoButton. It leaves the queue when finished or destroyed.
    void add(QMessageBox* box, std::chrono::milliseconds timeout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct waiting
    {
        QPointer<QMessageBox> box;
        QTimer* timer;
    };

    explicit question_queue(QObject* parent);

    void update_soon();
    void update();
    void drop(QMessageBox* box);

    std::deque<waiting> waiting_;
    bool update_pending_ = false;
};
