/*
 * Builds message boxes from a request and shows them in one of two ways. show() blocks until a
 * button is chosen, and the warning and the confirmation go through it; ask() returns at once,
 * leaves its box to the question queue and reports through a callback. Each way has its own
 * replaceable handler, and while one is set no box is built.
 */
#include "message_box.h"

#include "platform/question_queue.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRegularExpression>

namespace message_box {
namespace {

// The text without its mnemonic: single "&"s go, "&&" (a shown "&") stays,
// and a letter added in brackets for it, as in "はい(&Y)", goes whole.
QString without_mnemonic(const QString& text)
{
    // Spaces before the bracket go with it, and "(&&)", a shown "&" in brackets, does not match.
    static const QRegularExpression added_letter(QStringLiteral("\\s*\\(&[^&]\\)"));
    const QString stripped = QString(text).remove(added_letter);
    QString plain;
    for (int i = 0; i < stripped.size(); ++i) {
        if (stripped.at(i) != QLatin1Char('&')) {
            plain += stripped.at(i);
        } else if (i + 1 < stripped.size() && stripped.at(i + 1) == QLatin1Char('&')) {
            // Both stay because the button reads the text again and would take a lone "&" as a
            // mnemonic. Skipping the second keeps pairs apart: "&&&Y" gives "&&Y".
            plain += QLatin1String("&&");
            ++i;
        }
    }
    return plain;
}

handler& current_handler()
{
    static handler answer;
    return answer;
}

question_handler& current_question_handler()
{
    static question_handler handler;
    return handler;
}

} // namespace

std::unique_ptr<QMessageBox> make_box(const request& box)
{
    auto dialog = std::make_unique<QMessageBox>(box.icon, box.title, box.text, box.buttons);
    dialog->setDefaultButton(box.default_button);
    if (box.escape_button != QMessageBox::NoButton)
        dialog->setEscapeButton(box.escape_button);
    if (!box.letter_shortcuts) {
        // Setting a button's text also resets its shortcut to the letter the text marks, here
        // none.
        for (QAbstractButton* button : dialog->buttons())
            button->setText(without_mnemonic(button->text()));
    }
    return dialog;
}

QMessageBox::StandardButton show(const request& box)
{
    QPointer<QMessageBox> open;
    return show(box, open);
}

QMessageBox::StandardButton show(const request& box, QPointer<QMessageBox>& open)
{
    if (current_handler())
        return current_handler()(box);
    const std::unique_ptr<QMessageBox> dialog = make_box(box);
    // Set before exec(), which returns only once the box is closed; it turns null by itself when
    // the box is destroyed on return.
    open = dialog.get();
    return static_cast<QMessageBox::StandardButton>(dialog->exec());
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

QString program_title()
{
    return QStringLiteral("Z9 ORE");
}

bool confirm_destructive(const QString& text)
{
    request box;
    box.icon = QMessageBox::Warning;
    box.title = program_title();
    box.text = text;
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.default_button = QMessageBox::No;
    box.escape_button = QMessageBox::No;
    box.letter_shortcuts = false;
    // Any answer but Yes, a handler's NoButton included, counts as a refusal.
    return show(box) == QMessageBox::Yes;
}

void warn(const QString& text)
{
    show({ QMessageBox::Warning, program_title(), text, QMessageBox::Ok, QMessageBox::Ok });
}

void ask(const request& box, std::chrono::milliseconds timeout, QObject* context, answer done)
{
    request unexpected = box;
    unexpected.letter_shortcuts = false;
    if (current_question_handler()) {
        const QPointer<QObject> guard(context);
        // The handler may keep this callback longer than the context lives; the guard is null by
        // then and the answer is dropped.
        current_question_handler()(unexpected, [guard, done](QMessageBox::StandardButton button) {
            if (guard)
                done(button);
        });
        return;
    }
    QMessageBox* dialog = make_box(unexpected).release();
    // A message box blocks every other window of the program by default: the
    // user's typing would be dropped, and the focus handed to the box.
    dialog->setWindowModality(Qt::NonModal);
    // Connected before the queue adds its own slot, so `done` runs while the box is still queued.
    // With `context` as receiver, the connection ends when it is destroyed.
    QObject::connect(dialog, &QDialog::finished, context,
                     [done](int result) { done(static_cast<QMessageBox::StandardButton>(result)); });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    question_queue::instance().add(dialog, timeout, box.subject);
}

void set_question_handler(question_handler handler)
{
    current_question_handler() = std::move(handler);
}

} // namespace message_box
