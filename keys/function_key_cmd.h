#pragma once

#include "keys/key_sequence.h"

#include <QObject>

#include <optional>

// Turns a media, shortcut or game-action code into the one macro-data packet
// the keyboard plays from the key's slot. The page binds the slot before the
// call and saves to flash after it; a code without a sequence sends nothing.
class function_key_cmd : public QObject
{
    Q_OBJECT
public:
    explicit function_key_cmd(QObject* parent = nullptr);

    // Kinds "3" (Media) and "4" (Key Function).
    void function_key_windows_cmd(int code);
    // Kind "6" (Gaming Profile).
    void function_game_key(int code);

signals:
    // One 64-byte packet, valid only while the signal is delivered: the
    // receivers pass it on synchronously and must not keep the pointer.
    void function_key_sand_cmd(unsigned char* packet);

private:
    // One builder serves the one-, two- and three-key forms and the
    // extended form alike: the sequence knows its form.
    void send_sequence(const std::optional<key_sequence>& sequence);
};
