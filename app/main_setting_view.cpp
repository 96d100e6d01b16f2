#include "main_setting_view.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSetting, "z9.app.setting", QtInfoMsg)

main_setting_view::main_setting_view(QWidget* parent)
    : QWidget(parent)
{
}

void main_setting_view::main_setting_set_version(int version)
{
    qCDebug(lcSetting) << "main_setting_set_version()" << version;
}
