// The floor of an effect's cost: what the same wake-ups and device writes
// cost with nothing else around them. A frame thread sleeps until each frame
// is due and wakes the writer through an eventfd; the writer makes one
// write() per keyboard report (as the emulated keyboard's log, or a real
// device's driver, takes one system call per report) and, with fans linked,
// wakes a fan thread that makes one write() per fan report. Without a frame
// thread the writer keeps the time itself, as an effect on the window's
// timer does. Prints the process's CPU time as a share of one core.
//
// floor <interval_us> <reports> <fan_reports> <frame_thread 0|1> <fan_thread 0|1> <seconds> <folder>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stopping{false};

void wake(int event)
{
    const std::uint64_t one = 1;
    if (write(event, &one, sizeof one) != sizeof one)
        std::perror("eventfd");
}

// Waits for a wake; false once the run is over.
bool wait_for(int event)
{
    pollfd watched{event, POLLIN, 0};
    while (!stopping) {
        if (poll(&watched, 1, 100) > 0) {
            std::uint64_t count = 0;
            if (read(event, &count, sizeof count) == sizeof count)
                return true;
        }
    }
    return false;
}

void write_lines(int file, int count, std::size_t length)
{
    std::string line(length - 1, 'a');
    line += '\n';
    for (int i = 0; i < count; ++i) {
        if (write(file, line.data(), line.size()) != ssize_t(line.size()))
            std::perror("write");
    }
}

void sleep_until(timespec& due, long interval_us)
{
    due.tv_nsec += interval_us * 1000;
    while (due.tv_nsec >= 1000000000) {
        due.tv_nsec -= 1000000000;
        ++due.tv_sec;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
}

double process_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: %s interval_us reports fan_reports frame_thread fan_thread seconds folder\n", argv[0]);
        return 2;
    }
    const long interval_us = std::atol(argv[1]);
    const int reports = std::atoi(argv[2]);
    const int fan_reports = std::atoi(argv[3]);
    const bool frame_thread = std::atoi(argv[4]) != 0;
    const bool fan_thread = std::atoi(argv[5]) != 0;
    const double seconds = std::atof(argv[6]);
    const std::string folder = argv[7];

    // Line lengths of the emulated devices' logs: a time-stamped keyboard
    // report, a fan report with its product id.
    constexpr std::size_t keyboard_line = 204;
    constexpr std::size_t fan_line = 200;
    const int keyboard_log = open((folder + "/floor_keyboard.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    const int fan_log = open((folder + "/floor_fans.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    const int frame_due = eventfd(0, 0);
    const int fans_due = eventfd(0, 0);
    if (keyboard_log < 0 || fan_log < 0 || frame_due < 0 || fans_due < 0) {
        std::perror("floor");
        return 1;
    }

    const auto frame = [&] {
        write_lines(keyboard_log, reports, keyboard_line);
        if (fan_reports > 0) {
            if (fan_thread)
                wake(fans_due);
            else
                write_lines(fan_log, fan_reports, fan_line);
        }
    };
    const auto keep_time = [&](const auto& on_due) {
        timespec due{};
        clock_gettime(CLOCK_MONOTONIC, &due);
        while (!stopping) {
            sleep_until(due, interval_us);
            on_due();
        }
    };

    std::thread timer;
    std::thread writer;
    if (frame_thread) {
        timer = std::thread([&] { keep_time([&] { wake(frame_due); }); });
        writer = std::thread([&] {
            while (wait_for(frame_due))
                frame();
        });
    } else {
        timer = std::thread([&] { keep_time(frame); });
    }
    std::thread fans;
    if (fan_thread) {
        fans = std::thread([&] {
            while (wait_for(fans_due))
                write_lines(fan_log, fan_reports, fan_line);
        });
    }

    usleep(500000);
    const double start = process_seconds();
    usleep(useconds_t(seconds * 1e6));
    const double used = process_seconds() - start;
    std::printf("%.3f\n", used / seconds * 100.0);

    stopping = true;
    for (std::thread* thread : {&timer, &writer, &fans}) {
        if (thread->joinable())
            thread->join();
    }
    return 0;
}
