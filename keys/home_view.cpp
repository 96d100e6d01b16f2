#include "home_view.h"

#include <QLoggingCategory>

#include <array>

Q_LOGGING_CATEGORY(lcHome, "z9.keys", QtInfoMsg)

home_view::home_view(QWidget* parent)
    : QWidget(parent)
{
}

void home_view::read_fw_macro_and_set_array()
{
    qCDebug(lcHome) << "read_fw_macro_and_set_array()";
    std::array<unsigned char, 64> command{};
    command[0] = 0x40;
    command[1] = 0x61;
    emit home_view_sand_cmd(command.data());
}

void home_view::home_macro_array_cmd_read_function(const QByteArray& report)
{
    qCDebug(lcHome) << "home_macro_array_cmd_read_function()" << report.toHex(' ');
}

void home_view::home_start_function_by_key(int row, int column)
{
    qCDebug(lcHome) << "home_start_function_by_key()" << row << column;
}
