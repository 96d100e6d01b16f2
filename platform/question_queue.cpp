#include "platform/question_queue.h"

#include "platform/answer_hold.h"
#include "platform/unfocused_window.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Enough for every device a network holds; a flood of addresses forgets the
// oldest, which then get a fresh time when they come back.
constexpr int max_subjects = 256;

} // namespace

question_queue& question_queue::instance()
{
    // Owned by the application, so it never outlives the widgets it watches.
    static QPointer<question_queue> queue;
    if (!queue)
        queue = new question_queue(qApp);
    return *queue;
}

question_queue::question_queue(QObject* parent)
    : QObject(parent)
    , now_(&std::chrono::steady_clock::now)
{
}

void question_queue::set_clock(clock now)
{
    now_ = now ? std::move(now) : clock(&std::chrono::steady_clock::now);
    // Times read from another clock mean nothing on this one.
    deadlines_.clear();
    deadline_order_.clear();
}

void question_queue::add(QMessageBox* box, std::chrono::milliseconds timeout, const QString& subject)
{
    auto* timer = new QTimer(box);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, box, [box] { box->done(QMessageBox::NoButton); });
    connect(box, &QDialog::finished, this, [this, box, subject] { drop(box, subject); });
    connect(box, &QObject::destroyed, this, &question_queue::update_soon);
    if (waiting_.empty())
        qApp->installEventFilter(this);
    waiting_.push_back({ box, timer, timeout, subject, false });
    update();
}

bool question_queue::eventFilter(QObject* watched, QEvent* event)
{
    // Every window shown or hidden may be a modal dialog opening or closing;
    // the program's modal state is up to date once the event is handled.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow())
        update_soon();
    return QObject::eventFilter(watched, event);
}

void question_queue::update_soon()
{
    if (update_pending_)
        return;
    update_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        update_pending_ = false;
        update();
    });
}

void question_queue::update()
{
    while (!waiting_.empty() && !waiting_.front().box)
        waiting_.pop_front();
    if (waiting_.empty()) {
        qApp->removeEventFilter(this);
        return;
    }
    waiting& first = waiting_.front();
    if (QApplication::activeModalWidget()) {
        if (first.box->isVisible()) {
            first.timer->stop();
            release_answers(first.box);
            first.box->hide();
        }
        return;
    }
    if (first.box->isVisible())
        return;
    const std::chrono::milliseconds left = time_left(first);
    if (left <= std::chrono::milliseconds::zero()) {
        // Finishing it takes it out of the queue and may ask anew.
        first.box->done(QMessageBox::NoButton);
        return;
    }
    show_without_focus(first.box);
    hold_answers(first.box, reading_time_);
    first.timer->start(left);
}

std::chrono::milliseconds question_queue::time_left(waiting& entry)
{
    const auto now = now_();
    const bool first_showing = !entry.shown_before;
    entry.shown_before = true;
    if (entry.subject.isEmpty())
        return entry.timeout;
    const auto known = deadlines_.constFind(entry.subject);
    if (first_showing && known != deadlines_.cend())
        return std::chrono::duration_cast<std::chrono::milliseconds>(*known - now);
    if (known == deadlines_.cend()) {
        if (int(deadline_order_.size()) >= max_subjects) {
            deadlines_.remove(deadline_order_.front());
            deadline_order_.pop_front();
        }
        deadline_order_.push_back(entry.subject);
    }
    deadlines_.insert(entry.subject, now + entry.timeout);
    return entry.timeout;
}

void question_queue::drop(QMessageBox* box, const QString& subject)
{
    // An answered subject is done with; one whose box goes without an answer
    // keeps its time for its next question.
    if (deadlines_.remove(subject) > 0)
        deadline_order_.erase(std::find(deadline_order_.begin(), deadline_order_.end(), subject));
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [box](const waiting& entry) { return entry.box == box || !entry.box; }),
                   waiting_.end());
    update_soon();
}
