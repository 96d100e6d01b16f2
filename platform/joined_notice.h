#pragma once

#include "platform/message_box.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A warning that failures of one kind share. It shows from the event loop,
// outside the step that failed; failures told while it waits or is open join
// it (an open box shows them too) instead of opening another box inside it,
// as a stream of failing changes (a companion app, a held hot key) would.
// What was not saved joins the sentence that names its kind, so the box
// stays a few lines tall however many failures join it. Once the user has
// closed it, what the failures asked to be done then runs, in the order they
// were told. It lives as long as its parent and has no signals of its own.
class joined_notice : public QObject
{
public:
    explicit joined_notice(QObject* parent);

    // `things` were not saved. `sentence` names their kind, with %1 where
    // the list of every thing of that kind told goes; without things it is
    // shown as it is. `reason` follows all the sentences, said once however
    // many share it. Nothing new (a sentence and things told already) shows
    // nothing more, and its `once_closed` is not run.
    void tell(const QString& sentence, const QStringList& things, const QString& reason,
              std::function<void()> once_closed = {});

    // Whether the notice waits to show or is open.
    bool pending() const { return pending_; }

private:
    struct kind
    {
        QString sentence;
        QStringList things;
    };

    bool add(const QString& sentence, const QStringList& things);
    QString text() const;
    void show_now();

    // Shared with the box while it is open: what shows it may still read it
    // when the notice has gone with its owner meanwhile.
    struct box_state
    {
        message_box::request request;
        QPointer<QMessageBox> open;
    };
    std::shared_ptr<box_state> box_ = std::make_shared<box_state>();
    std::vector<kind> kinds_;
    QStringList reasons_;
    std::vector<std::function<void()>> once_closed_;
    bool pending_ = false;
};
