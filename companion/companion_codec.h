#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The companion app's wire format, free of sockets so it can be tested alone.
//
// After a plain-text greeting every message in either direction is a frame:
// the base64 text of the message's UTF-8 bytes followed by "&". An incoming
// message is either a volume message (text beginning with "07") or a JSON
// object carrying a "command" number and, usually, a "Data" object.
namespace companion_codec {

// "J9RGB!1.0.0!<host>!<password>&"; the password "null" means none is
// announced, and then its "!" is left out too.
QByteArray greeting(const QString& host_name, const QString& password);

// Base64 of the text's UTF-8 bytes (no "&").
QByteArray encodeBase64(const QString& text);

// One outgoing frame: encodeBase64(text) followed by "&".
QByteArray frame(const QString& text);

// Base64 decoding that skips characters outside the alphabet; the decoded
// bytes count up to the first zero byte. Bytes that are not valid UTF-8 give
// a null string, so they can never pass for a message.
QString decodeBase64(const QByteArray& piece);

bool is_volume_message(const QString& text);

// The command map of a volume message: stop when the text ends with "@@",
// otherwise the level from the digits at positions 3 and 4 (0..99).
QVariantMap volume_command(const QString& text);

struct message
{
    enum class kind {
        ignored,        // nothing to pass on
        command,        // pass `map` on to the main window
        answer_request, // command 10: the server answers it itself
    };
    kind type = kind::ignored;
    QVariantMap map;
};

// Classifies one decoded message.
message parse_message(const QString& text);

} // namespace companion_codec
