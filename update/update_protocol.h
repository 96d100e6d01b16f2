#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The exchange with the update service and the small text rules around it,
// free of network objects so they can be tested alone.
namespace update_protocol {

// The path every request is posted to, below the service's base address.
extern const char request_path[];

// "ActiveData=" and the base64 text (not percent-encoded) of the object's
// indented JSON; the service reads exactly this form.
QByteArray request_body(const QJsonObject& request);

// A client id as stored and sent: "{...}" becomes "%7B...%7D"; any other text
// stays as it is.
QString client_id_form(const QString& id_text);

// The installer's language argument, ";en;" and the like, by UI language index.
QString installer_language_code(int language);

// True when `service_version` ("V" major.minor.patch) is newer than
// `local_version` (major.minor.patch). Missing or non-numeric parts count as
// 0; a service version without "V" reads as 0.0.0.
bool version_is_newer(const QString& service_version, const QString& local_version);

// A service version that can be compared at all: a "V" followed by one to
// three dot-separated numbers.
bool is_service_version(const QString& text);

// What the service answered, read leniently; members that are missing or of
// the wrong type come back empty.
struct answer
{
    bool is_object = false;
    QString result_code;
    QString version;
    QString url;
    QString note;
};

answer parse_answer(const QByteArray& body);

enum class action {
    nothing,
    request_client_id, // a newer version exists: identify ourselves first
    start_updater,     // download address known: hand over to the installer
    show_note,         // the service has something to say
};

action decide(const answer& reply, const QString& running_version);

} // namespace update_protocol
