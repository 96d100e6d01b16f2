#include "external_program.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProgram, "z9.platform.program", QtInfoMsg)

namespace {
constexpr int stop_wait_ms = 3000;
}

external_program::external_program(QObject* parent)
    : QObject(parent)
{
}

external_program::~external_program()
{
    stop();
}

bool external_program::start(const QString& program, const QStringList& arguments)
{
    stop();
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        qCDebug(lcProgram) << "start() not found:" << program;
        return false;
    }
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
            this, &external_program::on_finished);
    connect(process_, &QProcess::errorOccurred, this, &external_program::on_error);
    qCDebug(lcProgram) << "start()" << program << arguments;
    process_->start(program, arguments);
    return true;
}

void external_program::stop()
{
    if (!process_)
        return;
    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        qCDebug(lcProgram) << "stop() ending our child" << process->processId();
        process->kill();
        process->waitForFinished(stop_wait_ms);
    }
    delete process;
}

bool external_program::running() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

void external_program::on_finished(int exit_code, QProcess::ExitStatus status)
{
    const bool ok = status == QProcess::NormalExit && exit_code == 0;
    qCDebug(lcProgram) << "finished()" << exit_code << status;
    process_->deleteLater();
    process_ = nullptr;
    emit finished(ok, exit_code);
}

void external_program::on_error(QProcess::ProcessError error)
{
    // A crash or an error while running is followed by finished(); only a
    // failed start ends here.
    if (error != QProcess::FailedToStart)
        return;
    qCDebug(lcProgram) << "start() failed:" << process_->errorString();
    process_->deleteLater();
    process_ = nullptr;
    emit finished(false, -1);
}
