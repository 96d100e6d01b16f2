#include "main_control_view.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcControl, "z9.app.control", QtInfoMsg)

main_control_view::main_control_view(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 200, 45);
}

void main_control_view::set_rmain_re_btn(int hidden)
{
    qCDebug(lcControl) << "set_rmain_re_btn" << hidden;
}
