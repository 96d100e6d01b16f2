#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QJsonObject;
class update_note_window;

// Asks the update service once per start whether a newer version exists.
//
// A newer version is answered in two steps: the client first sends its id,
// then gets the download address, records the running version (Version.txt)
// and the address (fileUrl.txt) in the data folder and starts the separate
// installer "CorvaneUpdate" next to the executable. On the next start a
// Version.txt older than the running version means the update went in, and
// the client reports that instead of asking again.
//
// The service's base address is a build setting; without one nothing is sent.
// Every failure (network, HTTP, odd answers) is logged and otherwise ignored.
class AutoUpdate : public QWidget
{
    Q_OBJECT
public:
    // Starts a program detached: program, arguments, working folder; true
    // when it started.
    using launcher =
        std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;

    explicit AutoUpdate(QWidget* parent = nullptr);
    ~AutoUpdate() override;

    void setupVersion(const QString& version, int language);
    void checkOldVersion();
    bool compareVersion(const QString& a, const QString& b) const;

    // The service's base address ("http://host:port"); empty disables every request.
    void setServiceAddress(const QString& address);
    void setLauncher(launcher start);
    // The note window currently shown, if any.
    QWidget* noteWindow() const;

public slots:
    void finishedSlot(QNetworkReply* reply);
    void writeUUID(const QString& id);
    QString readUUID();
    void deleteUUID();
    void closeNode();

private:
    void initNetwork();
    QString file_path(const QString& name) const;
    QString readVersionFile() const;
    void sendVersionQuery();
    void sendUuidRequest();
    void sendUpdateReport(const QString& old_version);
    void post(const QJsonObject& request);
    void startUpdate(const QString& url);
    void showNote(const QString& note);

    const QString product_key_ = QStringLiteral("ZQ_VOLMIRA_J9");
    QString running_version_;
    const QString command_type_ = QStringLiteral("Zq018");
    int language_ = 0;
    QNetworkAccessManager* network_ = nullptr;

    QUuid update_client_uuid;
    QString update_client_id_text;

    QString service_address_;
    launcher launch_;
    bool client_id_requested_ = false;
    bool updater_started_ = false;
    QPointer<update_note_window> note_window_;
};
