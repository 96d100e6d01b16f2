#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QMessageBox;

// Answers the next modal message box of the program as a user typing for
// another window would: an unmodified "y" goes where the keyboard focus is,
// then Escape closes the box. Made before the action that opens the box (the
// box runs its own event loop, which drives the probe).
class bare_letter_probe : public QObject
{
public:
    bare_letter_probe();

    // A box opened and got the "y".
    bool typed() const { return typed_; }
    // The "y" pressed none of its buttons and the box stayed open.
    bool held() const { return held_; }
    // The text of the box.
    QString text() const { return text_; }

private:
    void look();

    QTimer timer_;
    QPointer<QMessageBox> box_;
    bool typed_ = false;
    bool held_ = false;
    QString text_;
};
