#include "platform/answer_hold.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

class answer_hold : public QObject
{
public:
    answer_hold(QMessageBox* box, std::chrono::milliseconds reading_time)
        : QObject(box)
        , box_(box)
        , focus_(box->focusWidget())
    {
        setObjectName(name());
        // The focus was noted before the buttons go grey: a disabled button
        // gives the focus away, and the one it lands on would become the
        // default; it goes back where it was on release.
        for (QAbstractButton* button : box->buttons())
            button->setEnabled(false);
        box->installEventFilter(this);
        QTimer::singleShot(reading_time, this, &answer_hold::release);
    }

    static QString name() { return QStringLiteral("answer_hold"); }

    void release()
    {
        box_->removeEventFilter(this);
        for (QAbstractButton* button : box_->buttons())
            button->setEnabled(true);
        if (focus_)
            focus_->setFocus();
        delete this;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's close button answers as Escape does.
        if (watched == box_ && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox* box_;
    QPointer<QWidget> focus_;
};

} // namespace

void hold_answers(QMessageBox* box, std::chrono::milliseconds reading_time)
{
    release_answers(box);
    new answer_hold(box, reading_time);
}

void release_answers(QMessageBox* box)
{
    if (QObject* hold = box->findChild<QObject*>(answer_hold::name(), Qt::FindDirectChildrenOnly))
        static_cast<answer_hold*>(hold)->release();
}
