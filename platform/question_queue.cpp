#include "platform/question_queue.h"

#include "platform/answer_hold.h"
#include "platform/unfocused_window.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

using std::chrono::milliseconds;

// Enough for every device a network holds; a flood of addresses forgets the
// oldest, which then count as never shown.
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
    , stray_keys_([this] { return now_(); }, this)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &question_queue::focus_moved);
}

void question_queue::set_clock(clock now)
{
    now_ = now ? std::move(now) : clock(&std::chrono::steady_clock::now);
    // Times read from another clock mean nothing on this one.
    used_.clear();
    used_order_.clear();
    held_subject_.clear();
    for (waiting& entry : waiting_)
        entry.shown_at = now_();
}

void question_queue::add(QMessageBox* box, milliseconds timeout, const QString& subject)
{
    auto* timer = new QTimer(box);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, box] { time_up(box); });
    connect(box, &QDialog::finished, this, [this, box](int result) { drop(box, result); });
    connect(box, &QObject::destroyed, this, [this](QObject* gone) { drop(gone, -1); });
    if (waiting_.empty())
        qApp->installEventFilter(this);
    // Ahead of the questions about subjects shown for longer; the one on
    // screen (or next to be) stays first.
    auto at = waiting_.end();
    if (!waiting_.empty())
        at = std::find_if(waiting_.begin() + 1, waiting_.end(),
                          [this, &subject](const waiting& entry) { return goes_before(subject, entry.subject); });
    waiting_.insert(at, { box, box, timer, timeout, subject });
    update();
}

bool question_queue::goes_before(const QString& subject, const QString& other) const
{
    return time_on_screen(subject) < time_on_screen(other)
           && std::none_of(waiting_.begin(), waiting_.end(),
                           [&other](const waiting& entry) { return entry.on_screen && entry.subject == other; });
}

milliseconds question_queue::time_on_screen(const QString& subject) const
{
    return subject.isEmpty() ? milliseconds::zero() : used_.value(subject, milliseconds::zero());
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
            take_off_screen(first);
            // What the dialog took was something else on screen.
            held_subject_.clear();
            first.timer->stop();
            release_answers(first.box);
            first.box->hide();
        }
        return;
    }
    if (first.box->isVisible())
        return;
    put_on_screen(first);
    show_without_focus(first.box);
    const milliseconds hold = hold_for(first);
    if (hold > milliseconds::zero())
        hold_answers(first.box, hold);
    first.timer->start(first.timeout - first.used);
}

void question_queue::put_on_screen(waiting& entry)
{
    const auto now = now_();
    if (!entry.subject.isEmpty()) {
        const auto known = used_.constFind(entry.subject);
        if (known == used_.cend()) {
            if (int(used_order_.size()) >= max_subjects) {
                used_.remove(used_order_.front());
                used_order_.pop_front();
            }
            used_order_.push_back(entry.subject);
        }
        entry.used = known == used_.cend() ? milliseconds::zero() : *known;
    }
    // A subject that had its whole time (it ran out, or left just as it did)
    // is asked anew.
    if (entry.used >= entry.timeout)
        entry.used = milliseconds::zero();
    if (!entry.subject.isEmpty())
        used_.insert(entry.subject, entry.used);
    const bool goes_on = !entry.subject.isEmpty() && entry.subject == held_subject_
                         && now - held_until_ <= hold_carry_over;
    if (!goes_on) {
        held_subject_ = entry.subject;
        held_ = milliseconds::zero();
    }
    entry.on_screen = true;
    entry.shown_at = now;
}

void question_queue::take_off_screen(waiting& entry)
{
    if (!entry.on_screen)
        return;
    const auto now = now_();
    const auto shown_for = std::max(milliseconds::zero(), std::chrono::duration_cast<milliseconds>(now - entry.shown_at));
    entry.on_screen = false;
    entry.used += shown_for;
    const auto known = used_.find(entry.subject);
    if (known != used_.end())
        *known = entry.used;
    if (entry.subject == held_subject_) {
        held_ += shown_for;
        held_until_ = now;
    }
}

milliseconds question_queue::hold_for(const waiting& entry) const
{
    return entry.subject == held_subject_ ? std::max(milliseconds::zero(), reading_time_ - held_) : reading_time_;
}

void question_queue::time_up(const QObject* id)
{
    waiting* entry = find(id);
    if (!entry || !entry->box || !entry->on_screen)
        return;
    // The timer may fire a little early; the clock tells.
    const auto shown_for = std::chrono::duration_cast<milliseconds>(now_() - entry->shown_at);
    const milliseconds left = entry->timeout - entry->used - shown_for;
    if (left > milliseconds::zero()) {
        entry->timer->start(left);
        return;
    }
    // Finishing it takes it out of the queue.
    entry->box->done(QMessageBox::NoButton);
}

void question_queue::drop(const QObject* id, int result)
{
    waiting* entry = find(id);
    if (!entry)
        return;
    take_off_screen(*entry);
    // The user answered the box they were in: what they type next is theirs.
    if (result > 0 && entry->box && entry->box->windowHandle() == focused_box_)
        was_in_box_ = false;
    // An answered subject is done with. One whose time ran out keeps it
    // until its next question shows with a whole time; one whose box went
    // (its device left) keeps the time it has left.
    const auto known = used_.find(entry->subject);
    if (known != used_.end() && result > 0) {
        used_.erase(known);
        used_order_.erase(std::find(used_order_.begin(), used_order_.end(), entry->subject));
    }
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [id](const waiting& other) { return other.id == id; }),
                   waiting_.end());
    update_soon();
}

question_queue::waiting* question_queue::find(const QObject* id)
{
    const auto found =
        std::find_if(waiting_.begin(), waiting_.end(), [id](const waiting& entry) { return entry.id == id; });
    return found == waiting_.end() ? nullptr : &*found;
}

void question_queue::focus_moved(QWindow* now)
{
    // The box the user was in went away unanswered (its device left, or its
    // time ran out): what they type next was meant for it.
    if (was_in_box_ && (!focused_box_ || !focused_box_->isVisible()))
        stray_keys_.start();
    focused_box_.clear();
    was_in_box_ = false;
    const auto box = std::find_if(waiting_.begin(), waiting_.end(), [now](const waiting& entry) {
        return now && entry.box && entry.box->windowHandle() == now;
    });
    if (box != waiting_.end()) {
        focused_box_ = now;
        was_in_box_ = true;
    }
}
