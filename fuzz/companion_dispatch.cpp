/*
 * Parses one message and carries the effect through its actions: anything but a command returns it
 * unchanged, and of several choose_effect actions the last one wins.
 */
#include "fuzz/companion_dispatch.h"

#include "app/companion_command_table.h"
#include "app/companion_replies.h"
#include "companion/companion_codec.h"

int dispatch_companion_message(const QString& text, int companion_effect)
{
    const companion_codec::message message = companion_codec::parse_message(text);
    if (message.type != companion_codec::message::kind::command)
        return companion_effect;
    // The actions are resolved once, from the effect passed in.
    for (const companion_action& action : companion_actions(message.map, companion_effect)) {
        if (action.what == companion_action::choose_effect)
            companion_effect = action.first;
        else if (action.what == companion_action::play_macro)
            companion_replies::is_listed_macro(action.name);
    }
    return companion_effect;
}
