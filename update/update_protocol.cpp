/*
 * Holds the rules of the update exchange without doing any network or file work. Requests are
 * encoded by request_body(); answers go through parse_answer() into plain fields, and decide()
 * turns those fields and the running version into one action for the caller. Version parsing is
 * lenient in version_is_newer(), so decide() first applies the strict is_service_version(). The
 * functions share no mutable state.
 */
#include "update/update_protocol.h"

#include "platform/json_reader.h"
#include "update/update_log.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <array>

// The QtInfoMsg threshold keeps the debug lines silent until logging rules enable this category.
Q_LOGGING_CATEGORY(lcUpdate, "z9.update", QtInfoMsg)

namespace update_protocol {

const char request_path[] = "/download/getVersionV1";

namespace {

using version_numbers = std::array<int, 3>;

const QString answer_no_update = QStringLiteral("002");
const QString answer_update = QStringLiteral("001");

// Stricter than toInt(), which would also accept a sign or surrounding spaces.
bool is_number(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

version_numbers numbers_of(const QString& dotted)
{
    const QStringList parts = dotted.trimmed().split(QLatin1Char('.'));
    version_numbers numbers{};
    for (int i = 0; i < 3; ++i) {
        // value() returns an empty string past the end of the list, where at() would be out of
        // range.
        const QString part = parts.value(i);
        bool ok = false;
        const int value = is_number(part) ? part.toInt(&ok) : 0;
        numbers[i] = ok ? value : 0;
    }
    return numbers;
}

// The text after the first "V", or nothing when there is no "V".
QString after_v(const QString& text)
{
    const int v = text.indexOf(QLatin1Char('V'));
    return v < 0 ? QString() : text.mid(v + 1);
}

// A missing member and one of another type both give an empty string, so a numeric Result_Code
// matches neither known code.
QString string_member(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString();
}

} // namespace

QByteArray request_body(const QJsonObject& request)
{
    const QByteArray json = QJsonDocument(request).toJson(QJsonDocument::Indented);
    const QByteArray base64 = json.toBase64();
    qCDebug(lcUpdate) << "strJson:" << QString::fromUtf8(json) << ", activeData:" << json
                      << ", aa.base64:" << base64;
    return "ActiveData=" + base64;
}

// Text without a leading brace is returned unchanged, which makes repeated conversion harmless.
QString client_id_form(const QString& id_text)
{
    if (!id_text.startsWith(QLatin1Char('{')))
        return id_text;
    const int close = id_text.indexOf(QLatin1Char('}'));
    // For "{abc}" the closing brace is at 4, so three characters are taken from index 1; anything
    // after the brace is dropped.
    const QString inner = close < 0 ? id_text.mid(1) : id_text.mid(1, close - 1);
    return QStringLiteral("%7B") + inner + QStringLiteral("%7D");
}

QString installer_language_code(int language)
{
    // By language, not by raw index: British English is English, and the
    // installer knows no Italian, Korean, Portuguese or Spanish.
    switch (language) {
    case 0:
    case 4:
        return QStringLiteral(";en;");
    case 1:
        return QStringLiteral(";tc;");
    case 2:
        return QStringLiteral(";CN;");
    case 3:
        return QStringLiteral(";DE;");
    case 5:
        return QStringLiteral(";FR;");
    case 7:
        return QStringLiteral(";JP;");
    // Covers 6, 8, 9 and 10 as well as negative and larger values, so each input has a code.
    default:
        return QStringLiteral(";EN;");
    }
}

bool version_is_newer(const QString& service_version, const QString& local_version)
{
    const version_numbers a = numbers_of(after_v(service_version));
    const version_numbers b = numbers_of(local_version);
    qCDebug(lcUpdate) << "---------------------------------";
    qCDebug(lcUpdate).nospace() << "V0:" << a[0] << ", V1:" << a[1] << ", V2:" << a[2];
    qCDebug(lcUpdate).nospace() << "oldV0:" << b[0] << ", oldV1:" << b[1] << ", oldV2:" << b[2];
    qCDebug(lcUpdate) << "---------------------------------";

    // The first differing part decides: V1.8.9 against 1.9.0 ends at 8 < 9 without looking at the
    // patch. Equal versions give false.
    if (a[0] != b[0]) {
        qCDebug(lcUpdate) << (a[0] < b[0] ? "11111" : "66666");
        return a[0] > b[0];
    }
    if (a[1] != b[1]) {
        qCDebug(lcUpdate) << (a[1] < b[1] ? "22222" : "55555");
        return a[1] > b[1];
    }
    qCDebug(lcUpdate) << (a[2] <= b[2] ? "33333" : "44444");
    return a[2] > b[2];
}

bool is_service_version(const QString& text)
{
    if (!text.contains(QLatin1Char('V')))
        return false;
    const QStringList parts = after_v(text.trimmed()).split(QLatin1Char('.'));
    if (parts.size() > 3)
        return false;
    for (const QString& part : parts) {
        bool fits = false;
        part.toInt(&fits);
        // Both tests are needed: is_number() refuses signs, and fits refuses digits too large for
        // an int.
        if (!is_number(part) || !fits)
            return false;
    }
    return true;
}

answer parse_answer(const QByteArray& body)
{
    qCDebug(lcUpdate) << body.left(1024);
    answer reply;
    QJsonParseError error;
    const QJsonDocument document = read_json(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCDebug(lcUpdate) << "parse_answer() not a JSON object:" << error.errorString();
        return reply;
    }
    const QJsonObject object = document.object();
    // If "Data" is missing or not an object, this is an empty object and the three fields read
    // from it are empty.
    const QJsonObject data = object.value(QLatin1String("Data")).toObject();
    qCDebug(lcUpdate) << "json_obj:" << object;
    qCDebug(lcUpdate) << "Data:" << data;
    qCDebug(lcUpdate) << "------------------------";

    reply.is_object = true;
    reply.result_code = string_member(object, "Result_Code");
    reply.version = string_member(data, "version");
    reply.url = string_member(data, "url");
    reply.note = string_member(data, "note");
    return reply;
}

action decide(const answer& reply, const QString& running_version)
{
    if (reply.result_code != answer_no_update && reply.result_code != answer_update)
        return action::nothing;
    if (!is_service_version(reply.version)) {
        qCDebug(lcUpdate) << "decide() ignored an answer with version" << reply.version;
        return action::nothing;
    }

    qCDebug(lcUpdate) << "version:" << reply.version;
    const bool newer = version_is_newer(reply.version, running_version);
    // Code "002" can still lead on: V1.9.1 against a running 1.9.0 asks for the client id, and the
    // same version ends the exchange.
    if (reply.result_code == answer_no_update) {
        if (newer)
            qCDebug(lcUpdate) << "compareVersion Start Update";
        return newer ? action::request_client_id : action::nothing;
    }
    if (newer) {
        // The address is what startUpdate() writes for the installer, so an update without one
        // stops here.
        if (reply.url.isEmpty()) {
            qCDebug(lcUpdate) << "decide() ignored an update without a download address";
            return action::nothing;
        }
        return action::start_updater;
    }
    qCDebug(lcUpdate) << "noteStr:" << reply.note;
    // Only a "001" answer whose version is not newer gets this far, so a note is never shown in
    // place of an available update.
    return reply.note.isEmpty() ? action::nothing : action::show_note;
}

} // namespace update_protocol
