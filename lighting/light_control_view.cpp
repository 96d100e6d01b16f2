#include "light_control_view.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLightingPage, "z9.lighting.page", QtInfoMsg)

light_control_view::light_control_view(QWidget* parent)
    : QWidget(parent)
{
}

void light_control_view::all_timer_stop()
{
    qCDebug(lcLightingPage) << "all_timer_stop()";
}

void light_control_view::read_pattern_and_customized_color()
{
    qCDebug(lcLightingPage) << "read_pattern_and_customized_color()";
}

void light_control_view::read_light_apply()
{
    qCDebug(lcLightingPage) << "read_light_apply()";
}

void light_control_view::hot_key_change_light_effect()
{
    qCDebug(lcLightingPage) << "hot_key_change_light_effect()";
}

void light_control_view::start_function_by_key(int row, int column)
{
    qCDebug(lcLightingPage) << "start_function_by_key()" << row << column;
}
