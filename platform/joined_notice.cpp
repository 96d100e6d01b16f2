/*
 * Merges warnings into one message box. The first tell() queues show_now(); further calls before
 * the box closes only extend the text, also in a box already open. After closing, the collected
 * sentences and reasons are emptied and the callbacks run, so the next tell() begins a new round.
 */
#include "platform/joined_notice.h"

#include "platform/notice_text.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

joined_notice::joined_notice(QObject* parent)
    : QObject(parent)
{
    box_->request.icon = QMessageBox::Warning;
    box_->request.title = message_box::program_title();
    box_->request.default_button = QMessageBox::Ok;
}

void joined_notice::tell(const QString& sentence, const QStringList& things, const QString& reason,
                         std::function<void()> once_closed)
{
    // A repeat of what is already listed ends here, and its reason and once_closed are not kept.
    if (!add(sentence, things))
        return;
    if (!reason.isEmpty() && !reasons_.contains(reason))
        reasons_ << reason;
    if (once_closed)
        once_closed_.push_back(std::move(once_closed));
    box_->request.text = text();
    if (box_->open)
        box_->open->setText(box_->request.text);
    if (std::exchange(pending_, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { show_now(); }, Qt::QueuedConnection);
}

// Whether anything of it was not told yet.
bool joined_notice::add(const QString& sentence, const QStringList& things)
{
    auto known = std::find_if(kinds_.begin(), kinds_.end(),
                              [&sentence](const kind& other) { return other.sentence == sentence; });
    const bool new_kind = known == kinds_.end();
    if (new_kind)
        known = kinds_.insert(kinds_.end(), { sentence, {} });
    // A sentence without things counts as new only the first time in a round.
    bool added = new_kind;
    for (const QString& thing : things) {
        if (!known->things.contains(thing)) {
            known->things << thing;
            added = true;
        }
    }
    return added;
}

QString joined_notice::text() const
{
    QStringList sentences;
    for (const kind& told : kinds_) {
        if (told.things.isEmpty()) {
            sentences << told.sentence;
            continue;
        }
        sentences << told.sentence.arg(quoted_names(told.things));
    }
    return joined_sentences(sentences + reasons_);
}

void joined_notice::show_now()
{
    // The box runs the event loop: whatever owns the notice may be gone when
    // it closes.
    const QPointer<joined_notice> alive(this);
    // A share of our own keeps the request and the open pointer valid if the notice is destroyed
    // during the show.
    const std::shared_ptr<box_state> box = box_;
    message_box::show(box->request, box->open);
    if (!alive)
        return;
    kinds_.clear();
    reasons_.clear();
    pending_ = false;
    // Moved out after pending_ is reset, so a step may call tell() without disturbing this loop.
    const auto steps = std::exchange(once_closed_, {});
    for (const auto& step : steps)
        step();
}
