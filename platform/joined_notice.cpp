#include "platform/joined_notice.h"

#include <QMetaObject>

#include <utility>

joined_notice::joined_notice(QObject* parent)
    : QObject(parent)
{
    box_->request.icon = QMessageBox::Warning;
    box_->request.title = message_box::program_title();
    box_->request.default_button = QMessageBox::Ok;
}

void joined_notice::tell(const QString& text, std::function<void()> once_closed)
{
    if (texts_.contains(text))
        return;
    texts_ << text;
    if (once_closed)
        once_closed_.push_back(std::move(once_closed));
    box_->request.text = texts_.join(QLatin1Char('\n'));
    if (box_->open)
        box_->open->setText(box_->request.text);
    if (std::exchange(pending_, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { show_now(); }, Qt::QueuedConnection);
}

void joined_notice::show_now()
{
    // The box runs the event loop: whatever owns the notice may be gone when
    // it closes.
    const QPointer<joined_notice> alive(this);
    const std::shared_ptr<box_state> box = box_;
    message_box::show(box->request, box->open);
    if (!alive)
        return;
    texts_.clear();
    pending_ = false;
    const auto steps = std::exchange(once_closed_, {});
    for (const auto& step : steps)
        step();
}
