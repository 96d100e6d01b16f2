#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

// The small window that shows a note from the update service. It is not
// modal and does not keep the program running once the main window is gone.
class update_note_window : public QWidget
{
    Q_OBJECT
public:
    explicit update_note_window(const QString& note);

    QString note() const;
    QPushButton* close_button() const { return close_button_; }

private:
    QTextEdit* note_box_;
    QPushButton* close_button_;
};
