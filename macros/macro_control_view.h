#pragma once

#include <QWidget>

// The macro page. For now an empty page in its place; the editor comes with
// the page's own work.
class macro_control_view : public QWidget
{
    Q_OBJECT
public:
    explicit macro_control_view(QWidget* parent = nullptr);
};
