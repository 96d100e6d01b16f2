/*
 * Carries a signal from its handler to the event loop: on_signal() writes the number as one byte
 * into a socket pair, the notifier on the other end wakes the loop, and read_signal() emits
 * requested(). The pair and the first arrival time are file-wide, since a handler receives no
 * object, so only one instance may live at a time.
 */
#include "termination_signal.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTermination, "z9.platform.termination", QtInfoMsg)

namespace {

int signal_pipe[2] = {-1, -1};
const int handled_signals[] = {SIGTERM, SIGINT, SIGHUP};
// When the first signal came, in nanoseconds of the monotonic clock; 0 until then.
std::atomic<long long> first_arrival_ns{0};
static_assert(std::atomic<long long>::is_always_lock_free, "set from a signal handler");

long long monotonic_ns()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void on_signal(int number)
{
    long long none = 0;
    // Succeeds only while the value is still 0, so a second Ctrl+C leaves the first arrival time
    // in place.
    first_arrival_ns.compare_exchange_strong(none, monotonic_ns());
    const char byte = static_cast<char>(number);
    // Only async-signal-safe work here: hand the number to the event loop.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
}

} // namespace

termination_signal::termination_signal(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) {
        qCDebug(lcTermination) << "socketpair() failed";
        return;
    }
    notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &termination_signal::read_signal);

    // Handlers go in last, once the pair they write to exists.
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : handled_signals)
        ::sigaction(number, &action, nullptr);
}

termination_signal::~termination_signal()
{
    // Without a notifier the constructor returned before installing handlers, so nothing needs
    // undoing.
    if (!notifier_)
        return;
    // Default handling comes back first, so a later signal does not write to a closed descriptor.
    for (const int number : handled_signals)
        ::signal(number, SIG_DFL);
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void termination_signal::read_signal()
{
    char byte = 0;
    // Takes one byte per call; the notifier fires again while more wait, so two signals emit
    // requested() twice.
    if (::read(signal_pipe[1], &byte, 1) != 1)
        return;
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(monotonic_ns() - first_arrival_ns));
    qCDebug(lcTermination) << "requested() by signal" << int(byte) << waited.count() << "ms ago";
    emit requested(waited);
}
