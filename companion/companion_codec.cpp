/*
 * Builds outgoing greetings and base64 frames, and turns a received piece back into text and then
 * into a classified command map. Incoming data passes through decodeBase64 first; its null string
 * for undecodable bytes makes parse_message return an ignored message. Volume messages are picked
 * out by their prefix before any JSON parsing. Nothing is kept between calls.
 */
#include "companion/companion_codec.h"

#include "companion/companion_log.h"
#include "companion/companion_number.h"
#include "platform/json_reader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTextCodec>

Q_LOGGING_CATEGORY(lcCompanion, "z9.companion", QtInfoMsg)

namespace companion_codec {

namespace {

const char greeting_prefix[] = "J9RGB!1.0.0!";
const QString no_password = QStringLiteral("null");
constexpr int answered_by_server = 10;

// A position past the end, or a character that is not an ASCII digit, counts as 0, so a short
// volume text still gives a number. The position must not be negative.
int digit_at(const QString& text, int position)
{
    if (position >= text.size())
        return 0;
    const QChar c = text.at(position);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

} // namespace

QByteArray greeting(const QString& host_name, const QString& password)
{
    QByteArray text = greeting_prefix + host_name.toUtf8();
    if (password != no_password)
        text += '!' + password.toUtf8();
    return text + '&';
}

QByteArray encodeBase64(const QString& text)
{
    return text.toUtf8().toBase64();
}

QByteArray frame(const QString& text)
{
    return encodeBase64(text) + '&';
}

QString decodeBase64(const QByteArray& piece)
{
    QByteArray bytes = QByteArray::fromBase64(piece);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);

    // The state counts malformed sequences and a sequence cut off at the end; without it, bad
    // bytes would come back as replacement characters in an ordinary-looking text.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        qCDebug(lcCompanion) << "decodeBase64() not UTF-8:" << bytes.left(64).toHex();
        return QString();
    }
    // An empty message stays distinguishable from a refused one.
    return text.isNull() ? QStringLiteral("") : text;
}

bool is_volume_message(const QString& text)
{
    return text.startsWith(QLatin1String("07"));
}

QVariantMap volume_command(const QString& text)
{
    QVariantMap data;
    if (text.endsWith(QLatin1String("@@"))) {
        qCDebug(lcCompanion) << "07 @@ Stop Music";
        data.insert(QStringLiteral("Status"), QStringLiteral("0"));
    } else {
        // The character at position 2 is skipped: "07x42" gives 10 * 4 + 2 = 42, and "07x05" gives
        // 5.
        const int volume = 10 * digit_at(text, 3) + digit_at(text, 4);
        qCDebug(lcCompanion) << "Volume:" << volume;
        data.insert(QStringLiteral("Volume"), QString::number(volume));
        data.insert(QStringLiteral("Status"), QStringLiteral("1"));
    }
    return {{QStringLiteral("command"), QStringLiteral("7")}, {QStringLiteral("Data"), data}};
}

message parse_message(const QString& text)
{
    message result;
    if (text.isNull())
        return result;
    if (is_volume_message(text)) {
        result.type = message::kind::command;
        result.map = volume_command(text);
        return result;
    }

    qCDebug(lcCompanion) << "parse parse";
    QJsonParseError error;
    const QJsonDocument document = read_json(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcCompanion) << "parse Error" << error.errorString();
        return result;
    }
    if (!document.isObject()) {
        qCDebug(lcCompanion) << "parse_message() not a JSON object";
        return result;
    }
    result.map = document.object().toVariantMap();
    // With both bounds at 10, companion_number returns a value only for 10 itself, sent as a
    // number or as the text "10". A missing or malformed "command" gives nothing, so that message
    // is still passed on as a command.
    result.type = companion_number(result.map.value(QStringLiteral("command")), answered_by_server, answered_by_server)
                      ? message::kind::answer_request
                      : message::kind::command;
    return result;
}

} // namespace companion_codec
