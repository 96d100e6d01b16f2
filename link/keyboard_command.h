#pragma once

#include <algorithm>
#include <array>

// One command to the keyboard: exactly 64 bytes, no report id in front.
// Byte 0 is the command class, byte 1 the sub-command (0 where a class has
// none), the rest the command's arguments; every byte a builder does not set
// stays zero.
constexpr int keyboard_command_size = 64;
using keyboard_command = std::array<unsigned char, keyboard_command_size>;

// The class of every lighting command: per-key colours and the flush.
constexpr unsigned char lighting_command_class = 0xC0;

inline keyboard_command make_keyboard_command(unsigned char command_class, unsigned char sub_command)
{
    keyboard_command command{};
    command[0] = command_class;
    command[1] = sub_command;
    return command;
}

// A command given as the 64 bytes at `bytes`, copied out of the caller's buffer.
inline keyboard_command keyboard_command_from(const unsigned char* bytes)
{
    keyboard_command command;
    std::copy(bytes, bytes + keyboard_command_size, command.begin());
    return command;
}
