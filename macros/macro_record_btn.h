#pragma once

#include <QPushButton>

// The recorder's RECORD button: a push button that reports every focus change,
// so that the recorder ends a take whenever the focus moves to or from it.
class macro_record_btn : public QPushButton
{
    Q_OBJECT

public:
    explicit macro_record_btn(QWidget* parent = nullptr);

signals:
    void focussed(bool hasFocus);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
