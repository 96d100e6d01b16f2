#include "main_menu.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMenu, "z9.app.menu", QtInfoMsg)

main_menu::main_menu(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 1200, 110);
}

void main_menu::hot_key_change_profile_number(int index)
{
    qCDebug(lcMenu) << "hot_key_change_profile_number()" << index;
}
