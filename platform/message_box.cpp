#include "message_box.h"

#include "platform/unfocused_window.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace message_box {
namespace {

// The text without its mnemonic: single "&"s go, "&&" (a shown "&") stays.
QString without_mnemonic(const QString& text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            plain += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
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
    return dialog;
}

QMessageBox::StandardButton show(const request& box)
{
    if (current_handler())
        return current_handler()(box);
    return static_cast<QMessageBox::StandardButton>(make_box(box)->exec());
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
    return show(box) == QMessageBox::Yes;
}

void warn(const QString& text)
{
    show({ QMessageBox::Warning, program_title(), text, QMessageBox::Ok, QMessageBox::Ok });
}

void ask(const request& box, std::chrono::milliseconds timeout, QObject* context, answer done)
{
    if (current_question_handler()) {
        const QPointer<QObject> guard(context);
        current_question_handler()(box, [guard, done](QMessageBox::StandardButton button) {
            if (guard)
                done(button);
        });
        return;
    }
    QMessageBox* dialog = make_box(box).release();
    // A message box blocks every other window of the program by default: the
    // user's typing would be dropped, and the focus handed to the box.
    dialog->setWindowModality(Qt::NonModal);
    for (QAbstractButton* button : dialog->buttons())
        button->setText(without_mnemonic(button->text()));
    QObject::connect(dialog, &QDialog::finished, context,
                     [done](int result) { done(static_cast<QMessageBox::StandardButton>(result)); });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    QTimer::singleShot(timeout, dialog, [dialog] {
        if (dialog->isVisible())
            dialog->done(QMessageBox::NoButton);
    });
    show_without_focus(dialog);
}

void set_question_handler(question_handler handler)
{
    current_question_handler() = std::move(handler);
}

} // namespace message_box
