/*
 * Runs the firmware page against a shell script placed where the page looks for its updater, so
 * that each way an update can end is played out with a real process. Setup points the global
 * application folder at a fresh temporary directory and routes message boxes into a list of texts;
 * the tests wait for that list to grow to learn that a run has ended. Script and test talk through
 * files in the fw folder: the script leaves its arguments and other traces there, and the longer
 * scripts loop until the test creates a file named release. A script must therefore be written
 * before UPDATE NOW is clicked.
 */
#include "app/globals.h"
#include "app/main_fw_updata_view.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The firmware-update page follows the outside updater without blocking and
// tells the truth about how it ended.
class tst_firmware_page : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void version_label_data();
    void version_label();
    void headline_data();
    void headline();
    void updater_outcome_data();
    void updater_outcome();
    void buttons_wait_for_the_running_updater();
    void later_asks_to_quit();
    void updater_outlives_the_page();

private:
    void write_updater(const QByteArray& body);
    QPushButton* button(const QString& text) const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<main_fw_updata_view> page_;
    // One entry per box shown since init, so its size tells how many updater runs have reported
    // back.
    QStringList shown_texts_;
};

void tst_firmware_page::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The trailing slash matters: paths are built by plain concatenation, as in application_folder
    // + "fw".
    application_folder = folder_->path() + QLatin1Char('/');
    shown_texts_.clear();
    // The handler captures this, which is why cleanup replaces it with an empty one.
    message_box::set_handler([this](const message_box::request& box) {
        shown_texts_ << box.text;
        return QMessageBox::Ok;
    });
    page_ = std::make_unique<main_fw_updata_view>();
    page_->show();
}

void tst_firmware_page::cleanup()
{
    // The page goes first, while the handler is still set, so a box raised during its destruction
    // would still be recorded. The reset does nothing if a test has already destroyed the page.
    page_.reset();
    message_box::set_handler({});
}

void tst_firmware_page::write_updater(const QByteArray& body)
{
    QVERIFY(QDir().mkpath(application_folder + QStringLiteral("fw")));
    QFile script(main_fw_updata_view::updater_path());
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script changes to its own folder first, so the relative names used by the body land in
    // fw, wherever the process was started. Arguments are saved before the body runs, so that file
    // also shows that the script has started.
    script.write("#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho \"$@\" > arguments\n" + body + "\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
}

QPushButton* tst_firmware_page::button(const QString& text) const
{
    for (QPushButton* b : page_->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void tst_firmware_page::version_label_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("shown");
    QTest::newRow("update mode") << 0 << "v0";
    QTest::newRow("old firmware") << 28 << "v28";
}

void tst_firmware_page::version_label()
{
    QFETCH(int, version);
    QFETCH(QString, shown);
    page_->set_main_fw_context_user_2_version(version);
    bool found = false;
    // Text and exact geometry must both match, so moving or resizing the label fails this test
    // too.
    for (QLabel* label : page_->findChildren<QLabel*>())
        found = found || (label->text() == shown && label->geometry() == QRect(630, 220, 20, 11));
    QVERIFY(found);
}

void tst_firmware_page::headline_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("headline");
    const QString available = QStringLiteral("A newer firmware version is available. Please update your keyboard.");
    QTest::newRow("update mode") << 0 << available;
    QTest::newRow("one before the newest") << 28 << available;
    QTest::newRow("newest") << 29 << "Good News, you already have the latest firmware version.";
}

// The page never claims the firmware is current next to an older version.
void tst_firmware_page::headline()
{
    QFETCH(int, version);
    QFETCH(QString, headline);
    const QString latest = QStringLiteral("Good News, you already have the latest firmware version.");
    page_->set_main_fw_context_user_2_version(version);
    QStringList texts;
    for (QLabel* label : page_->findChildren<QLabel*>())
        texts << label->text();
    QVERIFY2(texts.contains(headline), qPrintable(texts.join(QLatin1Char('|'))));
    // Checks both directions: for 28 the "latest" text must be missing from every label, for 29 it
    // must be present.
    QCOMPARE(texts.contains(latest), headline == latest);
}

void tst_firmware_page::updater_outcome_data()
{
    QTest::addColumn<QByteArray>("script");   // empty: no updater installed
    QTest::addColumn<QString>("message");     // <updater>: the updater's path
    QTest::newRow("succeeds") << QByteArray("exit 0") << "The firmware update has successfully.";
    QTest::newRow("fails") << QByteArray("exit 3") << "The firmware update has failed. Please try again.";
    // $$ is the shell's own process id, so this run ends by a signal instead of an exit code.
    QTest::newRow("crashes") << QByteArray("kill -9 $$") << "The firmware update has failed. Please try again.";
    QTest::newRow("missing") << QByteArray()
                             << "The firmware update program is missing:\n<updater>";
}

void tst_firmware_page::updater_outcome()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    if (!script.isEmpty())
        write_updater(script);

    QTest::mouseClick(button(QStringLiteral("UPDATE NOW")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(shown_texts_.size(), 1, 10000);
    // The path is filled in here because the data function runs before init has chosen the
    // temporary folder.
    QCOMPARE(shown_texts_.first(), message.replace(QStringLiteral("<updater>"), main_fw_updata_view::updater_path()));
    QVERIFY(button(QStringLiteral("UPDATE NOW"))->isEnabled());
    QVERIFY(button(QStringLiteral("LATER"))->isEnabled());
    if (!script.isEmpty()) {
        // The bar ends at 100 after a failure or a crash as well, not just after success.
        QCOMPARE(page_->findChild<QProgressBar*>()->value(), 100);
        QFile arguments(application_folder + QStringLiteral("fw/arguments"));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(), QByteArray("-Silent\n"));
    }
}

// While the updater runs, neither a second update nor quitting can start,
// and the bar counts the seconds; a second run goes on from where it stood.
void tst_firmware_page::buttons_wait_for_the_running_updater()
{
    // Removing release makes the second run wait again instead of finding the first run's file.
    write_updater("while [ ! -e release ]; do sleep 0.05; done\nrm release");
    QProgressBar* bar = page_->findChild<QProgressBar*>();

    QTest::mouseClick(button(QStringLiteral("UPDATE NOW")), Qt::LeftButton);
    QVERIFY(!button(QStringLiteral("UPDATE NOW"))->isEnabled());
    QVERIFY(!button(QStringLiteral("LATER"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, 10000);
    const int first_run = bar->value();
    QVERIFY(shown_texts_.isEmpty());

    QFile release(application_folder + QStringLiteral("fw/release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_COMPARE_WITH_TIMEOUT(shown_texts_.size(), 1, 10000);

    QTest::mouseClick(button(QStringLiteral("UPDATE NOW")), Qt::LeftButton);
    // The first run leaves the bar at 100, which would satisfy the second condition at once. With
    // first_run at 1, a value such as 2 passes, but the leftover 100 does not.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() != 100 && bar->value() > first_run, 10000);
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_COMPARE_WITH_TIMEOUT(shown_texts_.size(), 2, 10000);
}

void tst_firmware_page::later_asks_to_quit()
{
    QSignalSpy later(page_.get(), &main_fw_updata_view::main_fw_update_later);
    QTest::mouseClick(button(QStringLiteral("LATER")), Qt::LeftButton);
    QCOMPARE(later.count(), 1);
}

// Quitting (which destroys the page) while the updater flashes the keyboard
// must not cut the updater off; nor may Ctrl+C in our terminal reach it.
void tst_firmware_page::updater_outlives_the_page()
{
    // Field 6 of /proc/<pid>/stat is the session id. It is written before the loop, so it is there
    // by the time finished appears.
    write_updater("cut -d' ' -f6 /proc/$$/stat > session\n"
                  "while [ ! -e release ]; do sleep 0.05; done\n"
                  "echo done > finished");
    QTest::mouseClick(button(QStringLiteral("UPDATE NOW")), Qt::LeftButton);
    const QString fw = application_folder + QStringLiteral("fw/");
    // Wait until the script is really running; otherwise the page could be destroyed before there
    // is a process to outlive it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fw + QStringLiteral("arguments")), 10000);
    page_.reset();

    QFile release(fw + QStringLiteral("release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    // The script writes finished only after seeing release, which was created once the page was
    // gone, so this file proves the updater survived.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fw + QStringLiteral("finished")), 10000);
    QFile session(fw + QStringLiteral("session"));
    QVERIFY(session.open(QIODevice::ReadOnly));
    // Ctrl+C signals the foreground process group of a terminal's session, so a process in another
    // session does not receive it.
    QVERIFY(session.readAll().trimmed().toLongLong() != qlonglong(getsid(0)));
    QVERIFY(shown_texts_.isEmpty());
}

QTEST_MAIN(tst_firmware_page)
#include "tst_firmware_page.moc"
