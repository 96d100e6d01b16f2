/*
 * Looks a code up in the windows or game table and emits the sequence found as one packet.
 */
#include "keys/function_key_cmd.h"

#include "keys/function_tables.h"
#include "keys/game_tables.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFunctionKeys, "z9.keys", QtInfoMsg)

function_key_cmd::function_key_cmd(QObject* parent)
    : QObject(parent)
{
}

void function_key_cmd::function_key_windows_cmd(int code)
{
    qCDebug(lcFunctionKeys).nospace() << "function_key_windows_cmd " << code;
    send_sequence(function_tables::windows_function_sequence(code));
}

void function_key_cmd::function_game_key(int code)
{
    qCDebug(lcFunctionKeys).noquote() << "function_game_key()" << code;
    send_sequence(game_tables::game_action_sequence(code));
}

void function_key_cmd::send_sequence(const std::optional<key_sequence>& sequence)
{
    if (!sequence)
        return;
    // The packet is a local whose bytes last only until the emit returns, so a queued connection
    // would receive a dangling pointer.
    keyboard_command packet = key_sequence_packet(*sequence);
    emit function_key_sand_cmd(packet.data());
}
