// libz9_soak_probe.so: reads the real program's heap for scripts/soak, from
// inside the process, so no debugger has to stop it. Preloaded (LD_PRELOAD)
// into z9-ore with
//
//   Z9_SOAK_PROBE_INPUT  a FIFO: each line written to it asks for a reading
//   Z9_SOAK_PROBE_LOG    file that receives one line per reading:
//                        "heap <in use KB> <besides the pixmap cache KB>
//                        <pixmap cache bound KB>"
//
// The reading is taken on the GUI thread between two events, where the
// pixmap cache may be emptied; it is emptied at each reading.

#include "tests/support/heap_reading.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void append_reading(const QByteArray& log_path)
{
    const HeapReading reading = read_heap_emptying_pixmap_cache();
    FILE* log = std::fopen(log_path.constData(), "ae");
    if (!log) {
        std::fprintf(stderr, "libz9_soak_probe: cannot open %s\n", log_path.constData());
        return;
    }
    std::fprintf(log, "heap %lld %lld %d\n", reading.in_use_kb, reading.besides_pixmap_cache_kb,
                 reading.pixmap_cache_limit_kb);
    std::fclose(log);
}

// One reading per line that arrived.
void answer_requests(int fifo, const QByteArray& log_path)
{
    char buffer[256];
    ssize_t got;
    while ((got = read(fifo, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n')
                append_reading(log_path);
        }
    }
}

// Held open for reading and writing, so it neither blocks on open nor reads
// an end of file when the soak closes its end.
void start_probe()
{
    const QByteArray input = qgetenv("Z9_SOAK_PROBE_INPUT");
    const QByteArray log_path = qgetenv("Z9_SOAK_PROBE_LOG");
    if (input.isEmpty() || log_path.isEmpty())
        return;
    const int fifo = open(input.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fifo == -1) {
        std::fprintf(stderr, "libz9_soak_probe: cannot open %s\n", input.constData());
        return;
    }
    auto* notifier = new QSocketNotifier(fifo, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [fifo, log_path] { answer_requests(fifo, log_path); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_probe)
