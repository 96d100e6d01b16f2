/*
 * Runs the built program as child processes and checks that only one instance stays alive. The
 * tests follow the children from outside, through the socket file, the exit state and the debug
 * output on standard error. start_program() records every child in processes_, and cleanup(),
 * which QtTest calls after each test, ends them so that none is still running when the next test
 * starts.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Starts the real program twice, as a user double-clicking its icon would.
class tst_single_instance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void second_start_messages_the_first_and_exits();
    void killed_instance_does_not_block_next_start();
    void cleanup();

private:
    QProcess* start_program();
    static int message_count(const QByteArray& log);

    QString program_;
    QString socket_path_;
    QList<QProcess*> processes_;
};

void tst_single_instance::initTestCase()
{
    // Z9_PROGRAM_DIR must name the folder holding the z9-ore executable. A failure here stops the
    // whole run, since no test can work without it.
    program_ = QString::fromLocal8Bit(qgetenv("Z9_PROGRAM_DIR")) + QStringLiteral("/z9-ore");
    QVERIFY2(QFile::exists(program_), qPrintable(program_));
    socket_path_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                   + QStringLiteral("/Z9 ORE.socket");
}

QProcess* tst_single_instance::start_program()
{
    auto* process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tests recognise instances by their log text, so this logging category has to be switched
    // on in the child's environment.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("z9.platform.instance.debug=true"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program_, QStringList());
    processes_.append(process);
    return process;
}

int tst_single_instance::message_count(const QByteArray& log)
{
    return log.count("message_received() 8101 1 1");
}

void tst_single_instance::second_start_messages_the_first_and_exits()
{
    QProcess* first = start_program();
    QVERIFY(first->waitForStarted());
    // The second start must wait for the socket: without it there would be nothing to send the
    // message to.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket_path_), 20000);

    QProcess* second = start_program();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAllStandardError().contains("first instance"));

    QByteArray log;
    // readAllStandardError() empties the buffer, so each poll appends to log. Otherwise a line
    // split over two reads would never be matched.
    QTRY_VERIFY_WITH_TIMEOUT((log += first->readAllStandardError(), message_count(log) >= 1), 10000);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(message_count(log), 1);
}

void tst_single_instance::killed_instance_does_not_block_next_start()
{
    QProcess* first = start_program();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket_path_), 20000);
    // kill() sends SIGKILL on Unix, which gives the program no chance to remove its socket file.
    // The next start has to cope with whatever is left.
    first->kill();
    QVERIFY(first->waitForFinished(10000));

    QProcess* next = start_program();
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT((log += next->readAllStandardError(), log.contains("first instance")), 20000);
    QCOMPARE(next->state(), QProcess::Running);
}

// Also runs after a failed test. It asks each child to quit and kills it only after five seconds;
// waiting before the delete matters because destroying a running QProcess kills it with a warning.
void tst_single_instance::cleanup()
{
    for (QProcess* process : qAsConst(processes_)) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        delete process;
    }
    processes_.clear();
}

QTEST_GUILESS_MAIN(tst_single_instance)
#include "tst_single_instance.moc"
