#include "platform/question_queue.h"

#include "platform/unfocused_window.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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
{
}

void question_queue::add(QMessageBox* box, std::chrono::milliseconds timeout)
{
    auto* timer = new QTimer(box);
    timer->setSingleShot(true);
    timer->setInterval(timeout);
    connect(timer, &QTimer::timeout, box, [box] { box->done(QMessageBox::NoButton); });
    connect(box, &QDialog::finished, this, [this, box] { drop(box); });
    connect(box, &QObject::destroyed, this, &question_queue::update_soon);
    if (waiting_.empty())
        qApp->installEventFilter(this);
    waiting_.push_back({ box, timer });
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
    const waiting& first = waiting_.front();
    if (QApplication::activeModalWidget()) {
        if (first.box->isVisible()) {
            first.timer->stop();
            first.box->hide();
        }
        return;
    }
    if (!first.box->isVisible()) {
        show_without_focus(first.box);
        first.timer->start();
    }
}

void question_queue::drop(QMessageBox* box)
{
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [box](const waiting& entry) { return entry.box == box || !entry.box; }),
                   waiting_.end());
    update_soon();
}
