/*
 * Runs AutoUpdate against a fake update service on the loopback address and checks the requests it
 * sends, the files it keeps and the installer it would start. init() builds temporary folders, a
 * service and a client for every test row, and cleanup() takes them down. A typical test queues
 * answers, calls checkOldVersion(), waits in answers_handled() and then compares requests, files
 * and launches. A callback stands in for the launcher and notes its arguments, so no installer
 * process runs. The data and application folders are globals, so they must be set before a client
 * is built.
 */
#include "app/globals.h"
#include "fake_update_service.h"
#include "tests/support/link_targets.h"
#include "update/AutoUpdate.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

struct launch
{
    QString program;
    QStringList arguments;
    QString folder;
};

// A missing file and an empty one both read as an empty string, so tests check existence
// separately where that matters.
QString read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// When the file cannot be opened, QVERIFY leaves only this helper: the test is marked as failed,
// but its caller goes on.
void write_file(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The JSON text inside a request body "ActiveData=<base64>".
QByteArray json_of(const QByteArray& body)
{
    // A body without the prefix gives an empty result, which then fails the comparison with the
    // expected JSON.
    if (!body.startsWith("ActiveData="))
        return QByteArray();
    return QByteArray::fromBase64(body.mid(int(qstrlen("ActiveData="))));
}

} // namespace

class tst_auto_update : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction_prepares_the_data_folder();
    void start_up_check_data();
    void start_up_check();
    void answer_table_data();
    void answer_table();
    void one_client_id_request_per_run();
    void whole_update_round();
    void installer_launch();
    void missing_or_refusing_installer();
    void no_usable_address_sends_nothing_data();
    void no_usable_address_sends_nothing();
    void network_error_is_ignored();
    void network_stack_only_with_a_service();
    void note_window_closes();
    void client_id_files_data();
    void client_id_files();
    void new_client_id_is_kept();
    void client_id_over_a_link_data();
    void client_id_over_a_link();

private:
    QString data_file(const QString& name) const { return data_folder + '/' + name; }
    // The count is the total since init(), not the number still to come: a test that has waited
    // for 1 answer waits for 2 to see the next one.
    bool answers_handled(int count);
    int open_requests() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<fake_update_service> service_;
    std::unique_ptr<AutoUpdate> client_;
    std::unique_ptr<QSignalSpy> finished_;
    QList<launch> launches_;
    bool launcher_result_ = true;
};

void tst_auto_update::initTestCase()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // QSignalSpy can record the reply argument of finished() only when its pointer type is
    // registered.
    qRegisterMetaType<QNetworkReply*>();
}

void tst_auto_update::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Both globals are set before the client exists, because its constructor already works in the
    // data folder. data_folder has no slash at its end and application_folder has one, and the
    // paths built in the tests rely on that.
    data_folder = dir_->filePath("config/Zq/ZQ_VOLMIRA_J9");
    application_folder = dir_->filePath("program") + '/';
    QVERIFY(QDir().mkpath(application_folder));
    write_file(application_folder + "CorvaneUpdate", "#!/bin/sh\n");

    service_ = std::make_unique<fake_update_service>();
    client_ = std::make_unique<AutoUpdate>();
    client_->setServiceAddress(service_->base_address());
    // 1.9.0 is the running version that the test rows compare their version numbers with.
    client_->setupVersion("1.9.0", 0);
    launches_.clear();
    launcher_result_ = true;
    // launcher_result_ is read when the launch happens, so a test can still change it after
    // init().
    client_->setLauncher([this](const QString& program, const QStringList& arguments, const QString& folder) {
        launches_.append({program, arguments, folder});
        return launcher_result_;
    });
    // The spy comes after setServiceAddress(), since a client without an address may have no
    // network manager to find.
    finished_ = std::make_unique<QSignalSpy>(client_->findChild<QNetworkAccessManager*>(),
                                             &QNetworkAccessManager::finished);
}

void tst_auto_update::cleanup()
{
    // The spy goes before the client it watches and the client before its service. The folder goes
    // last, so nothing still in use loses its files.
    finished_.reset();
    client_.reset();
    service_.reset();
    dir_.reset();
}

// The client's own slot is connected first, so once the manager's finished
// signal reaches the spy the client has handled that answer.
bool tst_auto_update::answers_handled(int count)
{
    // One wait() covers one more signal, so the loop goes on until the total is reached. The limit
    // of 5 seconds applies to each wait, not to the whole.
    while (finished_->count() < count) {
        if (!finished_->wait(5000))
            return false;
    }
    return true;
}

int tst_auto_update::open_requests() const
{
    // Finished replies may still be children of the client until they are deleted, so they are
    // left out of the count.
    int open = 0;
    for (const QNetworkReply* reply : client_->findChildren<QNetworkReply*>())
        open += reply->isFinished() ? 0 : 1;
    return open;
}

void tst_auto_update::construction_prepares_the_data_folder()
{
    // init() has only named this nested folder, so its existence shows that the client's
    // constructor made it.
    QVERIFY(QFileInfo(data_folder).isDir());
    write_file(data_file("ZQ_update.exe"), "stale installer");
    // A second client meets the stale installer in its constructor. It has to remove the file
    // without sending anything.
    AutoUpdate second;
    QVERIFY(!QFile::exists(data_file("ZQ_update.exe")));
    QVERIFY(second.findChildren<QNetworkReply*>().isEmpty());
    QVERIFY(service_->requests.isEmpty());
}

void tst_auto_update::start_up_check_data()
{
    QTest::addColumn<QByteArray>("version_file"); // null: no Version.txt
    QTest::addColumn<QByteArray>("json");

    // The request is compared byte for byte, so the key order, the indent of four spaces and the
    // final newline all matter.
    const QByteArray query = "{\n    \"command_type\": \"Zq018\",\n    \"getUrl\": 1\n}\n";
    QTest::newRow("no Version.txt") << QByteArray() << query;
    QTest::newRow("update left behind") << QByteArray("1.9.0") << query;
    QTest::newRow("Version.txt newer than running") << QByteArray("2.0.0") << query;
    // 1.8.2 is older than the running 1.9.0, so the request reports the step between the two
    // instead of asking for an update. The id {c1d2} from UUID.txt travels with its braces
    // percent-encoded, as %7Bc1d2%7D.
    QTest::newRow("update installed")
        << QByteArray("1.8.2")
        << QByteArray("{\n    \"UUID\": \"%7Bc1d2%7D\",\n    \"command_type\": \"Zq018\",\n"
                      "    \"currentVersion\": \"1.8.2\",\n    \"status\": \"ok\",\n"
                      "    \"updateVersion\": \"1.9.0\"\n}\n");
}

void tst_auto_update::start_up_check()
{
    QFETCH(QByteArray, version_file);
    QFETCH(QByteArray, json);

    write_file(data_file("UUID.txt"), "{c1d2}");
    write_file(data_file("ZQ_update.exe"), "installer");
    if (!version_file.isNull())
        write_file(data_file("Version.txt"), version_file);

    // No answer is queued, so the service replies 404. The checks below therefore concern the
    // request and the files alone.
    client_->checkOldVersion();
    QVERIFY(answers_handled(1));
    QCOMPARE(service_->requests.size(), 1);
    const fake_update_service::request& r = service_->requests.first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/download/getVersionV1"));
    QCOMPARE(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(r.body.startsWith("ActiveData="));
    QCOMPARE(json_of(r.body), json);
    // fromBase64() skips characters outside its alphabet, so the raw body is compared too.
    QCOMPARE(r.body, "ActiveData=" + json.toBase64());

    // A completed update clears what the installer left; otherwise both stay.
    const bool report = json.contains("currentVersion");
    QCOMPARE(QFile::exists(data_file("Version.txt")), !report && !version_file.isNull());
    QCOMPARE(QFile::exists(data_file("ZQ_update.exe")), !report);
    QCOMPARE(open_requests(), 0);
}

void tst_auto_update::answer_table_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("asks_client_id");
    QTest::addColumn<bool>("starts_installer");
    QTest::addColumn<QString>("note");

    // The code is always put in quotes and the data goes in as it is. A row with a numeric code or
    // without data therefore spells out its whole body.
    auto answer = [](const char* code, const char* data) {
        return QByteArray("{\"Result_Code\":\"") + code + "\",\"Data\":" + data + "}";
    };
    const char* update = R"({"version":"V1.9.1","url":"http://dl.example/u.bin","note":"n"})";

    QTest::newRow("002, same version") << answer("002", R"({"version":"V1.9.0"})") << 200 << false << false << "";
    // Compared as text, 1.10.0 would sort before 1.9.0. The row passes only if the parts are
    // compared as numbers, 10 against 9.
    QTest::newRow("002, minor 10 after 9") << answer("002", R"({"version":"V1.10.0"})") << 200 << true << false << "";
    QTest::newRow("002, older") << answer("002", R"({"version":"V1.8.9"})") << 200 << false << false << "";
    QTest::newRow("001, newer") << answer("001", update) << 200 << false << true << "";
    QTest::newRow("001, same version: note")
        << answer("001", R"({"version":"V1.9.0","url":"","note":"<b>Fixes</b> & more"})") << 200 << false
        << false << "<b>Fixes</b> & more";
    QTest::newRow("001, newer without url") << answer("001", R"({"version":"V2.0.0","note":"n"})") << 200
                                            << false << false << "";
    QTest::newRow("001, url not a text") << answer("001", R"({"version":"V2.0.0","url":7})") << 200 << false
                                         << false << "";
    QTest::newRow("001, same without note") << answer("001", R"({"version":"V1.9.0"})") << 200 << false
                                            << false << "";
    QTest::newRow("001, version without V")
        << answer("001", R"({"version":"2.0.0","url":"http://dl.example/u.bin","note":"n"})") << 200 << false
        << false << "";
    QTest::newRow("001, version not a number")
        << answer("001", R"({"version":"V2.x.0","url":"http://dl.example/u.bin","note":"n"})") << 200 << false
        << false << "";
    QTest::newRow("002, version not a text") << answer("002", R"({"version":2})") << 200 << false << false << "";
    QTest::newRow("unknown result code") << answer("003", update) << 200 << false << false << "";
    QTest::newRow("result code a number") << QByteArray(R"({"Result_Code":1,"Data":{"version":"V2.0.0"}})")
                                          << 200 << false << false << "";
    QTest::newRow("no Data") << QByteArray(R"({"Result_Code":"001"})") << 200 << false << false << "";
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200 << false << false << "";
    QTest::newRow("JSON array") << QByteArray("[1]") << 200 << false << false << "";
    // The first 40 bytes end just after the opening quote of the version text, so the JSON is
    // broken in the middle of a string.
    QTest::newRow("cut short") << answer("001", update).left(40) << 200 << false << false << "";
    QTest::newRow("empty") << QByteArray() << 200 << false << false << "";
    // The body is the one that starts the installer with status 200, so here the status alone has
    // to stop it.
    QTest::newRow("HTTP 500") << answer("001", update) << 500 << false << false << "";
    QTest::newRow("HTTP 404") << QByteArray() << 404 << false << false << "";
}

void tst_auto_update::answer_table()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(bool, asks_client_id);
    QFETCH(bool, starts_installer);
    QFETCH(QString, note);

    write_file(data_file("UUID.txt"), "{77}");
    service_->queue_answer(answer, status);
    client_->checkOldVersion();
    QVERIFY(answers_handled(1));

    if (asks_client_id) {
        // The follow-up request gets the default 404, which ends the exchange. It carries the id
        // {77} written above, in its encoded form.
        QVERIFY(answers_handled(2));
        QCOMPARE(service_->requests.size(), 2);
        QCOMPARE(json_of(service_->requests.at(1).body),
                 QByteArray("{\n    \"UUID\": \"%7B77%7D\",\n    \"command_type\": \"Zq018\"\n}\n"));
    } else {
        // A follow-up would already be open once the first answer is handled, so a count of 0
        // rules it out without a timed wait.
        QCOMPARE(open_requests(), 0);
        QCOMPARE(service_->requests.size(), 1);
    }

    QCOMPARE(launches_.size(), starts_installer ? 1 : 0);
    QCOMPARE(QFile::exists(data_file("Version.txt")), starts_installer);
    QCOMPARE(QFile::exists(data_file("fileUrl.txt")), starts_installer);
    if (starts_installer) {
        // The file keeps the running version 1.9.0, not the offered 1.9.1. After a successful
        // update the next start finds it older than itself and sends the report that
        // start_up_check() expects.
        QCOMPARE(read_file(data_file("Version.txt")), QStringLiteral("1.9.0"));
        QCOMPARE(read_file(data_file("fileUrl.txt")), QStringLiteral("http://dl.example/u.bin"));
    }

    auto* window = client_->noteWindow();
    QCOMPARE(window != nullptr, !note.isEmpty());
    if (window) {
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), QRect(100, 100, 300, 300));
        // The tags must come back as typed: a note taken as rich text would read "Fixes & more"
        // here.
        QCOMPARE(window->findChild<QTextEdit*>()->toPlainText(), note);
    }
}

void tst_auto_update::one_client_id_request_per_run()
{
    const QByteArray newer = R"({"Result_Code":"002","Data":{"version":"V2.0.0"}})";
    service_->queue_answer(newer);
    // The second answer again names a newer version, which must not lead to a third request.
    service_->queue_answer(newer);
    client_->checkOldVersion();
    QVERIFY(answers_handled(2));
    QCOMPARE(open_requests(), 0);
    QCOMPARE(service_->requests.size(), 2);
    QVERIFY(json_of(service_->requests.at(1).body).contains("\"UUID\""));
}

void tst_auto_update::whole_update_round()
{
    // The 002 answer with a newer version makes the client ask again with its id, and the 001
    // answer to that starts the installer.
    service_->queue_answer(R"({"Result_Code":"002","Data":{"version":"V2.0.0"}})");
    service_->queue_answer(R"({"Result_Code":"001","Data":{"version":"V2.0.0","url":"http://dl.example/2"}})");
    client_->checkOldVersion();
    QVERIFY(answers_handled(2));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(read_file(data_file("fileUrl.txt")), QStringLiteral("http://dl.example/2"));
    QCOMPARE(open_requests(), 0);
}

void tst_auto_update::installer_launch()
{
    // This replaces the setup from init(): the second argument is now 5, and the launch argument
    // below is expected to contain FR.
    client_->setupVersion("1.9.0", 5);
    service_->queue_answer(R"({"Result_Code":"001","Data":{"version":"V1.9.1","url":"u"}})");
    client_->checkOldVersion();
    QVERIFY(answers_handled(1));
    QCOMPARE(launches_.size(), 1);
    // cleanPath() drops the slash at the end, so the expected program path has a single slash
    // before the file name.
    const QString folder = QDir::cleanPath(application_folder);
    QCOMPARE(launches_.first().program, folder + "/CorvaneUpdate");
    QCOMPARE(launches_.first().arguments, QStringList{"ZQ_VOLMIRA_J9;FR;1.9.0"});
    QCOMPARE(launches_.first().folder, folder);
}

void tst_auto_update::missing_or_refusing_installer()
{
    // A launcher that reports failure is still called just once: the client does not try again.
    launcher_result_ = false;
    service_->queue_answer(R"({"Result_Code":"001","Data":{"version":"V1.9.1","url":"u"}})");
    client_->checkOldVersion();
    QVERIFY(answers_handled(1));
    QCOMPARE(launches_.size(), 1);

    // Without the installer next to the program nothing is started at all.
    QVERIFY(QFile::remove(application_folder + "CorvaneUpdate"));
    AutoUpdate second;
    second.setServiceAddress(service_->base_address());
    second.setupVersion("1.9.0", 0);
    QList<launch> launches;
    second.setLauncher([&](const QString& program, const QStringList& arguments, const QString& folder) {
        launches.append({program, arguments, folder});
        return true;
    });
    // finished_ watches the manager of client_, so the second client needs a spy of its own.
    QSignalSpy finished(second.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
    service_->queue_answer(R"({"Result_Code":"001","Data":{"version":"V1.9.1","url":"u"}})");
    second.checkOldVersion();
    QVERIFY(finished.wait(5000));
    QVERIFY(launches.isEmpty());
}

void tst_auto_update::no_usable_address_sends_nothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  ";
    QTest::newRow("other scheme") << "ftp://127.0.0.1:1";
    QTest::newRow("no host") << "http://";
    QTest::newRow("not an address") << "update service";
}

void tst_auto_update::no_usable_address_sends_nothing()
{
    QFETCH(QString, address);
    // With a usable address, 1.8.2 would count as a completed update and the file would be
    // deleted.
    write_file(data_file("Version.txt"), "1.8.2");
    // The client already has a working address from init(), so the unusable one must take its
    // place and not be passed over.
    client_->setServiceAddress(address);
    client_->checkOldVersion();
    QVERIFY(client_->findChildren<QNetworkReply*>().isEmpty());
    // No check at all: not even the files of a completed update are touched.
    QVERIFY(QFile::exists(data_file("Version.txt")));
    QVERIFY(!QFile::exists(data_file("UUID.txt")));
}

void tst_auto_update::network_stack_only_with_a_service()
{
    // client_ got an address in init(), so this test needs a client that has never been given one.
    AutoUpdate client;
    if (client.findChild<QNetworkAccessManager*>())
        QSKIP("built with an update service address");
    // No address: no manager (its threads and plugins) and no request.
    write_file(data_file("Version.txt"), "1.8.2");
    client.checkOldVersion();
    QVERIFY(!client.findChild<QNetworkAccessManager*>());
    QVERIFY(QFile::exists(data_file("Version.txt")));

    client.setServiceAddress(service_->base_address());
    QCOMPARE(client.findChildren<QNetworkAccessManager*>().size(), 1);
    // Setting an address again must keep the one manager and not add another.
    client.setServiceAddress(service_->base_address());
    QCOMPARE(client.findChildren<QNetworkAccessManager*>().size(), 1);
}

void tst_auto_update::network_error_is_ignored()
{
    quint16 closed_port = 0;
    {
        // Listening for a moment yields a free port number. The probe closes at the end of the
        // block, so a connection to that port is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closed_port = probe.serverPort();
    }
    client_->setServiceAddress(QStringLiteral("http://127.0.0.1:%1/").arg(closed_port));
    client_->checkOldVersion();
    // A refused connection also ends in the manager's finished signal, so it is waited for like an
    // answer.
    QVERIFY(answers_handled(1));
    QCOMPARE(open_requests(), 0);
    QVERIFY(launches_.isEmpty());
    QVERIFY(!client_->noteWindow());
}

void tst_auto_update::note_window_closes()
{
    // The offered 1.0.0 is older than the running version, so the note is shown and no installer
    // is involved.
    service_->queue_answer(R"({"Result_Code":"001","Data":{"version":"V1.0.0","note":"first"}})");
    client_->checkOldVersion();
    QVERIFY(answers_handled(1));
    // The QPointer becomes null when the window is deleted. QTRY_VERIFY below runs the event loop
    // until then, so a window that was merely hidden would fail.
    QPointer<QWidget> window = client_->noteWindow();
    QVERIFY(window);
    QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
    QTRY_VERIFY(!window);
    QVERIFY(!client_->noteWindow());
    // Closing once more with no window left has to be tolerated.
    client_->closeNode();
}

void tst_auto_update::client_id_files_data()
{
    QTest::addColumn<QByteArray>("stored");  // null: no UUID.txt
    QTest::addColumn<QByteArray>("legacy");  // null: no legacy file
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("stored_after");

    QTest::newRow("stored with braces") << QByteArray("{ab-12}") << QByteArray() << "%7Bab-12%7D" << "{ab-12}";
    QTest::newRow("stored converted") << QByteArray("%7Bab%7D") << QByteArray() << "%7Bab%7D" << "%7Bab%7D";
    QTest::newRow("stored wins over legacy") << QByteArray("{new}") << QByteArray("{old}") << "%7Bnew%7D"
                                             << "{new}";
    // An id taken from the legacy file is saved to UUID.txt in encoded form, while a stored id
    // with plain braces stays as it was in the file.
    QTest::newRow("legacy only") << QByteArray() << QByteArray("{old}") << "%7Bold%7D" << "%7Bold%7D";
    // An empty byte array is not null, so this row does create UUID.txt, with no content.
    QTest::newRow("empty stored, legacy") << QByteArray("") << QByteArray("{old}") << "%7Bold%7D" << "%7Bold%7D";
    // One byte more than 1 MiB makes the stored file count as unusable. The legacy id is used and
    // overwrites it.
    QTest::newRow("over-size stored, legacy") << QByteArray(1024 * 1024 + 1, 'a') << QByteArray("{old}")
                                              << "%7Bold%7D" << "%7Bold%7D";
}

void tst_auto_update::client_id_files()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, legacy);
    QFETCH(QString, id);
    QFETCH(QString, stored_after);

    if (!stored.isNull())
        write_file(data_file("UUID.txt"), stored);
    // There is no slash between the two parts, so the legacy file lies beside the data folder,
    // with the folder's name as the start of its own.
    if (!legacy.isNull())
        write_file(data_folder + "UUID.txt", legacy);
    QCOMPARE(client_->readUUID(), id);
    QCOMPARE(read_file(data_file("UUID.txt")), stored_after);
}

void tst_auto_update::new_client_id_is_kept()
{
    const QString id = client_->readUUID();
    // A new id has lower-case hex digits in groups of 8, 4, 4, 4 and 12, between encoded braces.
    QVERIFY2(QRegularExpression("^%7B[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}%7D$").match(id).hasMatch(),
             qPrintable(id));
    QCOMPARE(read_file(data_file("UUID.txt")), id);
    QCOMPARE(client_->readUUID(), id);

    client_->deleteUUID();
    QVERIFY(!QFile::exists(data_file("UUID.txt")));
    // With the file gone, reading makes and stores another id, which writeUUID() then has to
    // replace.
    QVERIFY(client_->readUUID() != id);
    client_->writeUUID("%7Bmine%7D");
    QCOMPARE(client_->readUUID(), QStringLiteral("%7Bmine%7D"));
}

void tst_auto_update::client_id_over_a_link_data()
{
    add_link_target_rows();
}

// The stored client id replaces a link in its place; what the link names is
// left untouched (and a FIFO never holds the window up).
void tst_auto_update::client_id_over_a_link()
{
    QFETCH(link_target, target);
    // The target is made and fingerprinted before the link and the write, so its first print shows
    // it as it was.
    const linked_target named(target);
    if (!named.made())
        QSKIP("cannot be made here (a device node needs root)");
    QVERIFY(named.link_at(data_file("UUID.txt")));
    client_->writeUUID("%7Bmine%7D");
    QVERIFY(named.untouched());
    // This check comes before the file is read: if a link to a FIFO were still there, opening it
    // would block.
    QVERIFY(!QFileInfo(data_file("UUID.txt")).isSymLink());
    QCOMPARE(read_file(data_file("UUID.txt")), QStringLiteral("%7Bmine%7D"));
}

QTEST_MAIN(tst_auto_update)
#include "tst_auto_update.moc"
