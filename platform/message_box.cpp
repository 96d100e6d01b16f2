#include "message_box.h"

#include <QPointer>
#include <QTimer>

namespace message_box {
namespace {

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
    QObject::connect(dialog, &QDialog::finished, context,
                     [done](int result) { done(static_cast<QMessageBox::StandardButton>(result)); });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    QTimer::singleShot(timeout, dialog, [dialog] {
        if (dialog->isVisible())
            dialog->done(QMessageBox::NoButton);
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void set_question_handler(question_handler handler)
{
    current_question_handler() = std::move(handler);
}

} // namespace message_box
