#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

// Every message box of the program goes through here, so that tests can answer
// them instead of blocking on a modal dialog.
namespace message_box {

struct request
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

using handler = std::function<QMessageBox::StandardButton(const request&)>;

// Shows a modal box (make_box) and returns the button the user chose.
QMessageBox::StandardButton show(const request& box);

// The box show shows, not yet shown. It has no parent, so no page's style
// sheet reaches it and it keeps the application's readable look.
std::unique_ptr<QMessageBox> make_box(const request& box);

// Replaces the dialog with a function; an empty function brings the dialog back.
void set_handler(handler answer);

} // namespace message_box
