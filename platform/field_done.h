#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Calls its function when the user is done with a line edit: Enter, or the
// focus moved to another control of the window. Qt's editingFinished also
// comes when only the window lost the focus (the user looked at another
// program, a notice or a question box came and went), after which the user
// types on where they were: what acts on it must not act then.
class field_done : public QObject
{
public:
    // Watches `field`, which owns it.
    field_done(QLineEdit* field, std::function<void()> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> done_;
    bool window_left_ = false;
};
