#include "macro_control_view.h"

macro_control_view::macro_control_view(QWidget* parent)
    : QWidget(parent)
{
}
