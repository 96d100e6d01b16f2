#pragma once

#include <QLineEdit>

// A key field: a line edit that reports its focus changes, so that gaining
// the focus can start a key capture. Used by the text macro editor's start
// and end fields and by the key-assignment page's single-key field.
class macro_text_lineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit macro_text_lineedit(QWidget* parent = nullptr);

signals:
    void focussed(bool hasFocus);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
