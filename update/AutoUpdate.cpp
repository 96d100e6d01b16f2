/*
 * Drives an update check from a start-up call through asynchronous HTTP answers to an installer
 * start or a note. setupVersion() has to run before checkOldVersion(), because the running version
 * enters each comparison. checkOldVersion() posts either a report or a query; every answer comes
 * back through finishedSlot(), where update_protocol::decide() picks the next step, which may be a
 * second post. Two flags limit the id request and the installer start to one per object, while
 * files in the data folder carry state from one run to the next.
 */
#include "update/AutoUpdate.h"

#include "app/globals.h"
#include "platform/bounded_file.h"
#include "platform/whole_file_write.h"
#include "update/update_log.h"
#include "update/update_note_window.h"
#include "update/update_protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

const QString client_id_file = QStringLiteral("UUID.txt");
const QString version_file = QStringLiteral("Version.txt");
const QString download_address_file = QStringLiteral("fileUrl.txt");
const QString downloaded_installer_file = QStringLiteral("ZQ_update.exe");
const QString installer_program = QStringLiteral("CorvaneUpdate");

// The service's answers are a few hundred bytes; anything far larger is not one.
constexpr qint64 max_answer_bytes = 1024 * 1024;
// How long the installer gets before the client closes, as it used to wait.
constexpr int installer_grace_ms = 3000;

// The stored version and client id are a line each: a file that is not a
// regular file, or far larger than a line, reads as missing.
constexpr qint64 max_stored_text_bytes = 1024 * 1024;

// A missing, refused or blank file gives an empty string, so callers need only test isEmpty().
// Trimming keeps a trailing newline out of ids and version parts.
QString read_text(const QString& path)
{
    const std::optional<QByteArray> text = read_regular_file(path, max_stored_text_bytes);
    return text ? QString::fromUtf8(*text).trimmed() : QString();
}

bool write_latin1(const QString& path, const QString& text)
{
    const bool written = write_whole_file(path, text.toLatin1());
    if (!written)
        qCDebug(lcUpdate) << "write_latin1() failed:" << path;
    return written;
}

void remove_if_present(const QString& path, const char* log_line)
{
    if (QFile::exists(path)) {
        qCDebug(lcUpdate) << log_line;
        QFile::remove(path);
    }
}

// The detached process outlives this one, which matters because the client closes itself shortly
// after the start.
bool start_detached(const QString& program, const QStringList& arguments, const QString& folder)
{
    return QProcess::startDetached(program, arguments, folder);
}

// Returns an empty QUrl for an address that cannot be used; callers test isEmpty().
QUrl request_url(const QString& base_address)
{
    QString base = base_address.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QUrl();
    const QUrl url(base + QLatin1String(update_protocol::request_path), QUrl::StrictMode);
    // An address without a scheme fails here: "host:8080" parses with "host" as its scheme.
    const bool usable = url.isValid() && !url.host().isEmpty()
                        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    return usable ? url : QUrl();
}

} // namespace

AutoUpdate::AutoUpdate(QWidget* parent)
    : QWidget(parent)
    , service_address_(QStringLiteral(Z9_UPDATE_BASE_URL))
    , launch_(start_detached)
{
    // Without an update service (the usual build) the program never pays for
    // the network stack's threads and plugins.
    if (!service_address_.isEmpty())
        initNetwork();
    // An installer downloaded in an earlier run is removed at every start, whether or not a
    // service is set.
    remove_if_present(file_path(downloaded_installer_file), "Delete Update File");
    QDir().mkpath(data_folder);
}

AutoUpdate::~AutoUpdate()
{
    // The note window has no parent, so Qt would not delete it with this widget. If it is already
    // gone, the QPointer is null and the delete does nothing.
    delete note_window_;
}

// Connects the manager's own finished signal, so one slot receives the answers to all posts. Call
// it once per object; both callers make sure of that.
void AutoUpdate::initNetwork()
{
    network_ = new QNetworkAccessManager(this);
    connect(network_, &QNetworkAccessManager::finished, this, &AutoUpdate::finishedSlot);
}

void AutoUpdate::setupVersion(const QString& version, int language)
{
    qCDebug(lcUpdate) << "setupVersion:" << version;
    running_version_ = version;
    language_ = language;
}

void AutoUpdate::setServiceAddress(const QString& address)
{
    service_address_ = address;
    // Creates the manager that the constructor left out for an empty address. Clearing the address
    // later keeps the manager, but post() then stops at the empty URL.
    if (!network_ && !service_address_.isEmpty())
        initNetwork();
}

// The launcher must hold a callable: startUpdate() calls it unchecked, and an empty std::function
// throws.
void AutoUpdate::setLauncher(launcher start)
{
    launch_ = std::move(start);
}

QWidget* AutoUpdate::noteWindow() const
{
    return note_window_;
}

// The order matters: a must carry a "V" before its numbers, while b is the bare form.
bool AutoUpdate::compareVersion(const QString& a, const QString& b) const
{
    return update_protocol::version_is_newer(a, b);
}

QString AutoUpdate::file_path(const QString& name) const
{
    return data_folder + QLatin1Char('/') + name;
}

QString AutoUpdate::readVersionFile() const
{
    const QString path = file_path(version_file);
    // Without a recorded version the running one stands in; it compares as equal, so
    // checkOldVersion() sends the query.
    if (!QFile::exists(path))
        return running_version_;
    const QString version = read_text(path);
    qCDebug(lcUpdate) << "Have file---APPDATA---Version:" << version;
    return version;
}

void AutoUpdate::checkOldVersion()
{
    // Leaving before any file is touched keeps Version.txt for a later start that can report the
    // update.
    if (request_url(service_address_).isEmpty()) {
        qCDebug(lcUpdate) << "checkOldVersion() no usable update service address:" << service_address_;
        return;
    }
    const QString old_version = readVersionFile();
    qCDebug(lcUpdate) << "getVersion---OldVersion:" << running_version_ << "checkOldVersion():" << old_version;

    // With 1.8.2 recorded and 1.9.0 running, V1.9.0 is newer and the update is reported. If the
    // installer changed nothing, both are 1.8.2 and the query goes out. The "V" is needed because
    // the left side is read only after it.
    if (compareVersion(QStringLiteral("V") + running_version_, old_version)) {
        qCDebug(lcUpdate) << "Update Success";
        sendUpdateReport(old_version);
        remove_if_present(file_path(downloaded_installer_file), "Delete Update File");
        // The file goes without waiting for the report's answer, so the next start queries instead
        // of reporting again.
        remove_if_present(file_path(version_file), "Delete Version.txt File");
    } else {
        sendVersionQuery();
    }
}

void AutoUpdate::sendVersionQuery()
{
    post(QJsonObject{{QStringLiteral("command_type"), command_type_}, {QStringLiteral("getUrl"), 1}});
}

// Follows a version query whose answer named a newer version. readUUID() may create and store the
// id on the way.
void AutoUpdate::sendUuidRequest()
{
    post(QJsonObject{{QStringLiteral("UUID"), readUUID()}, {QStringLiteral("command_type"), command_type_}});
}

void AutoUpdate::sendUpdateReport(const QString& old_version)
{
    post(QJsonObject{{QStringLiteral("UUID"), readUUID()},
                     {QStringLiteral("command_type"), command_type_},
                     {QStringLiteral("currentVersion"), old_version},
                     {QStringLiteral("updateVersion"), running_version_},
                     {QStringLiteral("status"), QStringLiteral("ok")}});
}

void AutoUpdate::post(const QJsonObject& request)
{
    const QUrl url = request_url(service_address_);
    // This check also protects network_: the manager exists once a non-empty address has been set,
    // and an empty address never gets past here.
    if (url.isEmpty()) {
        qCDebug(lcUpdate) << "post() no usable update service address:" << service_address_;
        return;
    }
    QNetworkRequest http_request(url);
    http_request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = network_->post(http_request, update_protocol::request_body(request));
    // The reply is its own context object, so the connection ends with it. abort() makes the reply
    // finish with an error, and finishedSlot() then logs and releases it like any other failure.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > max_answer_bytes) {
            qCDebug(lcUpdate) << "post() answer too large:" << received;
            reply->abort();
        }
    });
}

void AutoUpdate::finishedSlot(QNetworkReply* reply)
{
    qCDebug(lcUpdate) << "finishedSlot----------Start";
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCDebug(lcUpdate) << "handle errors here";
        qCDebug(lcUpdate).noquote() << QString::asprintf("found error ....code: %d %d\n", status, int(reply->error()));
        qCDebug(lcUpdate) << reply->errorString();
        qCDebug(lcUpdate) << "strId:" << update_client_id_text;
    } else {
        const update_protocol::answer answer = update_protocol::parse_answer(reply->readAll());
        switch (update_protocol::decide(answer, running_version_)) {
        case update_protocol::action::nothing:
            break;
        case update_protocol::action::request_client_id:
            // The answer to the id request comes through this slot too. Without the flag, a
            // service that kept asking for the id would cause an endless exchange of posts.
            if (client_id_requested_) {
                qCDebug(lcUpdate) << "finishedSlot() client id already sent in this run";
                break;
            }
            client_id_requested_ = true;
            sendUuidRequest();
            break;
        case update_protocol::action::start_updater:
            startUpdate(answer.url);
            break;
        case update_protocol::action::show_note:
            showNote(answer.note);
            break;
        }
    }
    // The reply is still emitting its signal at this point, so its deletion has to wait for the
    // event loop.
    reply->deleteLater();
    qCDebug(lcUpdate) << "finishedSlot----------End";
}

void AutoUpdate::startUpdate(const QString& url)
{
    if (updater_started_) {
        qCDebug(lcUpdate) << "startUpdate() installer already started in this run";
        return;
    }
    // Set before the first step that can fail, so a failed attempt is not repeated in this run.
    // Version.txt may then stay behind, but it equals the running version and the next start
    // simply queries again.
    updater_started_ = true;
    // The installer reads both files; without them it cannot do its work.
    if (!write_latin1(file_path(version_file), running_version_)
        || !write_latin1(file_path(download_address_file), url))
        return;

    qCDebug(lcUpdate) << "Start update111";
    const QString folder = QDir::cleanPath(application_folder.isEmpty() ? default_application_folder()
                                                                        : application_folder);
    const QString program = QDir(folder).filePath(installer_program);
    if (!QFileInfo(program).isFile()) {
        qCDebug(lcUpdate) << "startUpdate() installer missing:" << program;
        return;
    }
    // All three pieces form a single argument: language 5 and version 1.9.0 give the product key
    // followed by ";FR;1.9.0".
    const QStringList arguments{product_key_ + update_protocol::installer_language_code(language_)
                                + running_version_};
    if (!launch_(program, arguments, folder)) {
        qCDebug(lcUpdate) << "startUpdate() installer did not start:" << program;
        return;
    }
    // Reached only after a successful start, so a failed one leaves the client open. With this
    // object as context, the timer is dropped if the widget dies first.
    QTimer::singleShot(installer_grace_ms, this, &QWidget::close);
}

void AutoUpdate::showNote(const QString& note)
{
    // One note at a time, so "Close" always closes the one on screen.
    closeNode();
    // The old window may still be waiting for deletion, but the pointer now follows the new one
    // and is not cleared by it.
    note_window_ = new update_note_window(note);
    connect(note_window_->close_button(), &QPushButton::released, this, &AutoUpdate::closeNode);
    note_window_->show();
}

void AutoUpdate::closeNode()
{
    // The QPointer becomes null when the window is deleted, so a call after the user closed it
    // does nothing.
    if (note_window_)
        note_window_->close();
}

void AutoUpdate::writeUUID(const QString& id)
{
    write_latin1(file_path(client_id_file), id);
}

// Looks in the data folder, then at the legacy file, and only then creates an id. The result is in
// "%7B...%7D" form if the text had an opening brace.
QString AutoUpdate::readUUID()
{
    const QString path = file_path(client_id_file);
    const QString stored = read_text(path);
    if (!stored.isEmpty()) {
        qCDebug(lcUpdate) << "returnUUID:" << stored;
        return update_protocol::client_id_form(stored);
    }
    qCDebug(lcUpdate) << "APPDATA File not find";

    // Older versions kept the id beside the data folder, its name glued on.
    const QString legacy = read_text(data_folder + client_id_file);
    if (!legacy.isEmpty()) {
        qCDebug(lcUpdate) << "file1(UUID.txt) find";
        const QString id = update_protocol::client_id_form(legacy);
        // Copying the id into the data folder lets the next call stop at the first lookup; the
        // legacy file stays in place.
        writeUUID(id);
        return id;
    }
    qCDebug(lcUpdate) << "file1(UUID.txt) not find";

    update_client_uuid = QUuid::createUuid();
    // toString() puts braces around the id, and client_id_form() turns them into their
    // percent-encoded form.
    update_client_id_text = update_client_uuid.toString();
    const QString id = update_protocol::client_id_form(update_client_id_text);
    writeUUID(id);
    return id;
}

// Removes only the data folder's copy; the next readUUID() falls back to the legacy file or
// creates a new id.
void AutoUpdate::deleteUUID()
{
    const QString path = file_path(client_id_file);
    if (QFile::exists(path))
        QFile::remove(path);
}
