/*
 * Builds a parentless window with fixed positions for a title, a read-only text box and a button;
 * the creator connects the button.
 */
#include "update/update_note_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

update_note_window::update_note_window(const QString& note)
    : QWidget(nullptr)
    , note_box_(new QTextEdit(this))
    , close_button_(new QPushButton(tr("Close"), this))
{
    // Closing destroys the window, so an owner needs a guarded pointer such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(100, 100, 300, 300);

    auto* title = new QLabel(tr("Update Note:"), this);
    title->setGeometry(10, 5, 280, 15);
    // The note comes from the network: shown as plain text, never as markup.
    note_box_->setPlainText(note);
    note_box_->setReadOnly(true);
    note_box_->setGeometry(10, 20, 280, 240);
    close_button_->setGeometry(135, 250, 30, 20);
}

QString update_note_window::note() const
{
    return note_box_->toPlainText();
}
