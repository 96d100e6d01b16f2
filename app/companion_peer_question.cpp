#include "app/companion_peer_question.h"

#include "companion/SocketHelper.h"
#include "platform/message_box.h"
#include "platform/question_queue.h"

#include <QHostAddress>

namespace {

SocketHelper::peer_answer answer_of(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return SocketHelper::peer_answer::allowed;
    case QMessageBox::No:
        return SocketHelper::peer_answer::refused;
    default:
        return SocketHelper::peer_answer::unanswered;
    }
}

// What the questions about one device share: their time on screen.
QString subject_of(const QHostAddress& peer)
{
    return peer.toString();
}

} // namespace

companion_peer_question::companion_peer_question(SocketHelper* server)
    : QObject(server)
    , server_(server)
{
    connect(server, &SocketHelper::peerApprovalRequested, this, &companion_peer_question::ask);
    connect(server, &SocketHelper::peerApprovalWithdrawn, this, &companion_peer_question::withdraw);
    server->setQuestionOrder([](const QHostAddress& peer, const QHostAddress& waiting) {
        return question_queue::instance().goes_before(subject_of(peer), subject_of(waiting));
    });
}

void companion_peer_question::ask(const QHostAddress& peer)
{
    message_box::request box;
    box.icon = QMessageBox::Question;
    box.title = message_box::program_title();
    box.text = tr("The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the "
                  "lighting and make the keyboard type on this computer.")
                   .arg(peer.toString())
               + QStringLiteral("\n\n") + tr("Allow this device?");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    // Enter or Escape alone must not let a device in.
    box.default_button = QMessageBox::No;
    box.escape_button = QMessageBox::No;
    // A device that leaves and comes back does not get a fresh minute.
    box.subject = subject_of(peer);
    auto* question = new QObject(this);
    open_.insert(peer, question);
    message_box::ask(box, answer_time, question, [this, peer, question](QMessageBox::StandardButton button) {
        // Out of the list first: answering may close the device's connection.
        open_.remove(peer);
        question->deleteLater();
        if (server_)
            server_->answerPeer(peer, answer_of(button));
    });
}

void companion_peer_question::withdraw(const QHostAddress& peer)
{
    // Its box closes unanswered with it.
    delete open_.take(peer);
}
