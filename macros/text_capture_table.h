#pragma once

#include <QString>

#include <optional>

// The keys a text macro's start and end fields accept: the Qt key of a
// released key to the name the field shows and the key's HID usage. Digits
// and letters are named by the event's text ("a" or "A" as typed); every
// other key of the table has a fixed name. Keys outside the table (the
// Windows keys among them) give nothing.
struct captured_key
{
    QString name;
    quint8 usage = 0;
};

std::optional<captured_key> capture_text_key(int qt_key, const QString& event_text);
