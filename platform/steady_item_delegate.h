#pragma once

#include <QStyledItemDelegate>

// An item delegate whose open editor stays open, with its text, cursor and
// focus, while only the window has lost the focus. Qt's own commits and
// closes the editor on every focus-out: the user who looked at another
// window came back to a cell no longer edited, and what they typed next was
// lost.
class steady_item_delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};
