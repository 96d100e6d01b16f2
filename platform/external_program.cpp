/*
 * Launches one child at a time and learns of its end by polling from a timer, so the outcome
 * arrives only while the object's thread runs its event loop. A nonzero pid_ marks a run: start()
 * sets it and starts the timer, and poll() clears it once the child has been collected. Until then
 * another start() is refused.
 */
#include "external_program.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

Q_LOGGING_CATEGORY(lcProgram, "z9.platform.program", QtInfoMsg)

namespace {

constexpr int poll_interval_ms = 250;

// A new session keeps the child out of our terminal's Ctrl+C and hang-up;
// our signal handlers and mask are not passed on.
int spawn_in_own_session(pid_t* pid, const QString& program, const QStringList& arguments)
{
    const QByteArray path = QFile::encodeName(program);
    // Owns the strings argv points into, so it has to outlive the spawn call. The program's path
    // comes first, as argv[0].
    std::vector<QByteArray> bytes{path};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : bytes)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t set;
    sigemptyset(&set);
    posix_spawnattr_setsigmask(&attributes, &set);
    // Signals we ignore would stay ignored across exec; the full set puts them back to their
    // defaults.
    sigfillset(&set);
    posix_spawnattr_setsigdefault(&attributes, &set);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Returns the error number itself rather than setting errno, and does not search PATH.
    const int error = posix_spawn(pid, path.constData(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

} // namespace

external_program::external_program(QObject* parent)
    : QObject(parent)
    , poll_timer_(new QTimer(this))
{
    poll_timer_->setInterval(poll_interval_ms);
    connect(poll_timer_, &QTimer::timeout, this, &external_program::poll);
}

// A child still running is left to finish; once we are gone the system
// collects it.
external_program::~external_program()
{
    if (running())
        qCDebug(lcProgram) << "left running:" << pid_;
}

external_program::start_result external_program::start(const QString& program, const QStringList& arguments)
{
    if (running()) {
        qCDebug(lcProgram) << "start() refused, still running:" << pid_;
        return start_result::failed;
    }
    const QFileInfo info(program);
    // A directory counts as missing too. A file that exists but may not be executed passes here
    // and is left to the spawn.
    if (!info.isFile()) {
        qCDebug(lcProgram) << "start() not found:" << program;
        return start_result::missing;
    }
    pid_t pid = 0;
    const int error = spawn_in_own_session(&pid, program, arguments);
    if (error != 0) {
        qCDebug(lcProgram) << "start() failed:" << program << qt_error_string(error);
        return start_result::failed;
    }
    qCDebug(lcProgram) << "start()" << program << arguments << pid;
    pid_ = pid;
    poll_timer_->start();
    return start_result::started;
}

bool external_program::running() const
{
    return pid_ != 0;
}

void external_program::poll()
{
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    // 0 means the child still runs; an interrupted call is simply repeated at the next tick.
    if (reaped == 0 || (reaped < 0 && errno == EINTR))
        return;
    // -1: the child was collected by someone else; its outcome is unknown.
    const bool exited = reaped == pid_ && WIFEXITED(status);
    // A child that exits with 3 gives finished(false, 3); one killed by a signal gives
    // finished(false, -1).
    const int exit_code = exited ? WEXITSTATUS(status) : -1;
    qCDebug(lcProgram) << "finished()" << pid_ << exit_code;
    poll_timer_->stop();
    // Cleared before the signal, so a slot connected directly can call start() again.
    pid_ = 0;
    emit finished(exited && exit_code == 0, exit_code);
}
