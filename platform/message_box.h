#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

// Every message box of the program goes through here, so that tests can answer
// them instead of blocking on a modal dialog.
namespace message_box {

struct request
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // NoButton lets the box choose.
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    // The answer of Escape and of the window's close button; NoButton lets
    // the box choose.
    QMessageBox::StandardButton escape_button = QMessageBox::NoButton;
    // A message box presses a button at its underlined letter even without
    // Alt; off, the buttons have no such letter and answer only a click, or
    // Space and Enter once the keyboard focus is on them.
    bool letter_shortcuts = true;
    // What an ask() question is about (a device's address): a new question
    // about the same subject does not get a fresh timeout (question_queue).
    QString subject = {};
};

using handler = std::function<QMessageBox::StandardButton(const request&)>;

// Shows a modal box (make_box) and returns the button the user chose.
QMessageBox::StandardButton show(const request& box);

// Shows `box` as show() does and keeps `open` pointing at the box while it is
// shown, so that the caller may change its text meanwhile; a handler set by
// set_handler gets `box` itself, whose text the caller changes alike.
QMessageBox::StandardButton show(const request& box, QPointer<QMessageBox>& open);

// The box show shows, not yet shown. It has no parent, so no page's style
// sheet reaches it and it keeps the application's readable look.
std::unique_ptr<QMessageBox> make_box(const request& box);

// Replaces the dialog with a function; an empty function brings the dialog back.
void set_handler(handler answer);

// The title of the program's own boxes.
QString program_title();

// Asks before something is removed or replaced for good; every such
// question of the program goes through here. A warning titled with the
// program's name, Yes and No: Enter and Escape answer No, and no letter
// answers it, so a "y" typed for another window keeps everything. True only
// when the user chose Yes.
bool confirm_destructive(const QString& text);

// Tells why something the user asked for was not done: a warning with OK.
void warn(const QString& text);

using answer = std::function<void(QMessageBox::StandardButton)>;
using question_handler = std::function<void(const request&, answer)>;

// Shows a box without parent that leaves the event loop running and later
// gives `done` the button the user chose, or NoButton when `timeout` passed
// without an answer. The box closes, and `done` is never called, when
// `context` is destroyed first.
//
// Nobody expects this box, so it must not catch what the user is typing
// elsewhere: it appears without taking the keyboard focus, and its buttons
// have no letter shortcuts. It answers only a click, or keys once the user
// went to it. It never shows beside a modal dialog of the program, which
// would keep it from being clicked: it waits while one is open, and makes
// way when one opens (see question_queue); its timeout runs only while it
// is shown, and a subject asked about before goes on with the time it had.
// Each time it appears it takes no answer for a moment, so a click or key
// meant for what was there before does not answer it.
void ask(const request& box, std::chrono::milliseconds timeout, QObject* context, answer done);

// Replaces the box of ask() with a function that gets the answer callback and
// may call it at any later time, or never; an empty function brings the box
// back.
void set_question_handler(question_handler handler);

} // namespace message_box
