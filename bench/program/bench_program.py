#!/usr/bin/env python3
"""The program benchmark.

Runs z9-ore and a bare Qt window of the same size under Xvfb with a window
manager, the emulated keyboard, fan controllers and power supply preloaded,
and prints one table: start-up, resident memory, idle cost, the cost of every
effect with the window shown and minimised, and the key-to-packet latency.
It measures and compares with the goals; it asserts nothing.

Standard library only. Started by bench/program/run, which builds first.
"""

import argparse
import base64
import json
import os
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

EFFECTS = [
    (0, "Static"), (1, "Pulse"), (2, "Wave"), (3, "Spiral Rainbow"), (4, "Spectrum Cycling"),
    (5, "Reactive"), (6, "Flow"), (7, "Ripple"), (8, "Randrop"), (9, "Snake Marquee"),
    (10, "Sound Control"), (11, "System Temperature"), (9487, "demonstration"),
]
STATIC = 0
DEMONSTRATION = 9487
KEY_EFFECTS = [(5, "Reactive"), (7, "Ripple")]
# Presses of keys as the keyboard reports them (key byte row << 3 | column),
# a different key each time so no press meets a key still lit.
KEY_BYTES = [0x23, 0x2C, 0x1A, 0x33, 0x24, 0x2B, 0x1C, 0x34, 0x22, 0x2D]
FLUSH = "c0 f0"
# Per-key colours: what a key press makes Reactive and Ripple send.
KEY_COLOURS = "c0 01"

GOAL_STARTUP_FACTOR = 1.3
GOAL_RSS_EXTRA_MB = 10.0
GOAL_IDLE_WAKEUPS = 2.0
GOAL_IDLE_CPU = 0.05
GOAL_MINIMISED_CPU = 0.8
GOAL_WAKEUPS_PER_FRAME = 2.0
GOAL_SHOWN_CPU = 1.5
GOAL_KEY_MS = 2.0


def pad4(n):
    return (n + 3) & ~3


class MapWatcher:
    """Tells when a top-level window is mapped, from the X server's own events.

    A minimal X11 client: it asks for SubstructureNotify on the root window
    and waits for a MapNotify of a managed (not override-redirect) window, so
    the time is that of the event, not of a polling step.
    """

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY = 0x80000
    EVENT_MASK = 0x800

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect("/tmp/.X11-unix/X" + number)
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        extra = self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        if head[0] != 1:
            raise RuntimeError("the X server refused the connection")
        vendor_length = struct.unpack_from("<H", extra, 16)[0]
        formats = extra[21]
        (root,) = struct.unpack_from("<I", extra, 32 + pad4(vendor_length) + 8 * formats)
        self.sock.sendall(struct.pack("<BxHIII", 2, 4, root, self.EVENT_MASK, self.SUBSTRUCTURE_NOTIFY))

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def wait_mapped(self, timeout):
        """The monotonic time of the next top-level map, or None."""
        deadline = time.monotonic() + timeout
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            self.sock.settimeout(remaining)
            try:
                event = self._read(32)
            except socket.timeout:
                return None
            if event[0] & 0x7F == self.MAP_NOTIFY and not event[12]:
                return time.monotonic()

    def close(self):
        self.sock.close()


class Sample:
    """CPU time, context switches and device log lines of a process at one moment."""

    def __init__(self, pid, logs):
        self.time = time.monotonic()
        # Time on a CPU in nanoseconds, per thread (/proc/PID/task/TID/schedstat):
        # the clock ticks of /proc/PID/stat resolve only 0.2 % over 5 s.
        self.cpu = 0.0
        # A wake-up is a voluntary switch: the thread slept and something woke
        # it. Involuntary switches are preemptions of a running thread, which
        # depend on the scheduler and the machine's load; they are counted apart.
        self.switches = 0
        self.preemptions = 0
        self.by_thread = {}
        for task in Path(f"/proc/{pid}/task").iterdir():
            try:
                self.cpu += int((task / "schedstat").read_text().split()[0]) / 1e9
                name = (task / "comm").read_text().strip()
                switches = preemptions = 0
                for line in (task / "status").read_text().splitlines():
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        preemptions = int(line.split()[1])
            except OSError:
                continue  # the thread ended meanwhile
            self.switches += switches
            self.preemptions += preemptions
            self.by_thread[name] = self.by_thread.get(name, 0) + switches
        self.lines = {name: log.count() for name, log in logs.items()}


class LogCounter:
    """Counts the lines of a device log, and the keyboard's flushes, as it grows."""

    def __init__(self, path, timed):
        self.path = path
        self.timed = timed
        self.offset = 0
        self.lines = 0
        self.flushes = 0
        self.rest = b""

    def new_lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        data = self.rest + data
        lines = data.split(b"\n")
        self.rest = lines.pop()
        result = []
        for raw in lines:
            text = raw.decode("ascii", "replace")
            stamp = None
            if self.timed:
                stamp_text, _, text = text.partition(" ")
                stamp = int(stamp_text)
            self.lines += 1
            if text.startswith(FLUSH):
                self.flushes += 1
            result.append((stamp, text))
        return result

    def count(self):
        self.new_lines()
        return (self.lines, self.flushes)


def rate(first, second, value):
    seconds = second.time - first.time
    return (value(second) - value(first)) / seconds if seconds > 0 else 0.0


def rss_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024.0
    return 0.0


def median(values):
    return statistics.median(values) if values else float("nan")


class Bench:
    def __init__(self, options):
        self.options = options
        self.build = Path(options.build).resolve()
        self.folder = Path(tempfile.mkdtemp(prefix="z9-bench-"))
        self.display = options.display
        self.children = []
        self.out_log = self.folder / "out.log"
        self.hid_log = self.folder / "fans.log"
        self.fifo = self.folder / "keyboard"
        # A desktop session's runtime folder (/run/user/UID) is in memory; the
        # program's lock file there is synced on every start, which on a disk
        # would charge the start-up with the disk's flush.
        memory = Path("/dev/shm")
        self.runtime = Path(tempfile.mkdtemp(prefix="z9-bench-runtime-", dir=memory if memory.is_dir() else None))
        runtime = self.runtime
        runtime.chmod(0o700)
        (self.folder / "config").mkdir()
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.display,
            "XDG_CONFIG_HOME": str(self.folder / "config"),
            "XDG_RUNTIME_DIR": str(runtime),
            "QT_QPA_PLATFORM": "xcb",
        })
        self.program_env = dict(self.env)
        self.program_env.update({
            "LD_PRELOAD": str(self.build / "tests" / "libz9_fake_usb.so"),
            "Z9_FAKE_KEYBOARD": "normal",
            "Z9_FAKE_KEYBOARD_FW": "29",
            "Z9_FAKE_KEYBOARD_OUT_LOG": str(self.out_log),
            "Z9_FAKE_KEYBOARD_OUT_LOG_TIMES": "1",
            "Z9_FAKE_KEYBOARD_INPUT": str(self.fifo),
            "Z9_FAKE_FAN_CONTROLLERS": "0,3",
            "Z9_FAKE_PSU": "VPS850G",
            "Z9_FAKE_HID_LOG": str(self.hid_log),
            "Z9_COMPANION_PORT": str(options.port),
        })

    # -- the X server and the window manager --------------------------------

    def start_display(self):
        number = self.display.lstrip(":")
        xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-ac"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(xvfb)
        socket_path = Path("/tmp/.X11-unix/X" + number)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                MapWatcher(self.display).close()
                break
            except OSError:
                time.sleep(0.05)
        else:
            raise RuntimeError(f"Xvfb did not come up on {self.display} ({socket_path})")
        wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(wm)
        time.sleep(1.0)  # openbox takes the root window's redirect; nothing to await from outside

    def stop_all(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(10)
                except subprocess.TimeoutExpired:
                    child.kill()

    # -- one start of a program --------------------------------------------

    def start(self, command, env):
        watcher = MapWatcher(self.display)
        started = time.monotonic()
        with open(self.folder / "programs.log", "ab") as log:
            process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
        mapped = watcher.wait_mapped(60)
        watcher.close()
        if mapped is None:
            stop(process)
            raise RuntimeError(f"{command[0]} mapped no window within 60 s")
        return process, (mapped - started) * 1000.0

    def startups(self, command, env):
        """Median start-up in ms and median resident memory 5 s after start, in MB."""
        times, memory = [], []
        for run in range(self.options.starts + 1):
            process, ms = self.start(command, env)
            time.sleep(5.0)
            if run > 0:  # the first start warms the caches and writes the data folder
                times.append(ms)
                memory.append(rss_mb(process.pid))
            stop(process)
        return median(times), median(memory)

    # -- the running program -----------------------------------------------

    def measure(self, pid, logs, seconds):
        if not Path(f"/proc/{pid}").exists() or process_ended(pid):
            raise RuntimeError(f"z9-ore ended; its output is in {self.folder / 'programs.log'}")
        first = Sample(pid, logs)
        time.sleep(seconds)
        second = Sample(pid, logs)
        threads = {name: rate(first, second, lambda s: s.by_thread.get(name, 0)) for name in second.by_thread}
        return {
            "threads": threads,
            "cpu": rate(first, second, lambda s: s.cpu) * 100.0,
            "switches": rate(first, second, lambda s: s.switches),
            "preemptions": rate(first, second, lambda s: s.preemptions),
            "reports": rate(first, second, lambda s: s.lines["keyboard"][0]),
            "frames": rate(first, second, lambda s: s.lines["keyboard"][1]),
            "fans": rate(first, second, lambda s: s.lines["fans"][0]),
        }

    def key_latencies(self, keyboard_log, trials):
        """Milliseconds from a key report written to the FIFO to the next per-key colour packet."""
        latencies = []
        # Not blocking: with no reader (the program gone) the open fails.
        with os.fdopen(os.open(self.fifo, os.O_WRONLY | os.O_NONBLOCK), "w") as fifo:
            for trial in range(trials):
                if not wait_quiet(keyboard_log, quiet=1.0, limit=8.0):
                    return latencies, "per-key packets never stop"
                injected = time.monotonic_ns() // 1000
                fifo.write(f"43 01 00 00 {KEY_BYTES[trial % len(KEY_BYTES)]:02x} c0\n")
                fifo.flush()
                answer = None
                deadline = time.monotonic() + 2.0
                while answer is None and time.monotonic() < deadline:
                    for stamp, text in keyboard_log.new_lines():
                        if stamp >= injected and text.startswith(KEY_COLOURS):
                            answer = stamp
                            break
                    time.sleep(0.001)
                if answer is not None:
                    latencies.append((answer - injected) / 1000.0)
        return latencies, ""

    def shown_and_minimised(self, pid, logs):
        window = window_of(pid, self.env)
        shown = self.measure(pid, logs, self.options.seconds)
        xdotool(self.env, "windowminimize", window)
        time.sleep(1.0)
        minimised = self.measure(pid, logs, self.options.seconds)
        minimised["floor"] = self.floor(minimised)
        return shown, minimised

    def floor(self, m):
        """CPU % of the same wake-ups and device writes alone (bench_floor),
        measured right after the effect, under the same load; None when the
        window's thread did not wake."""
        wakes = m["threads"].get("z9-ore", 0.0)
        if wakes < 1.0:
            return None
        frame_thread = m["threads"].get("effect_frame_th", 0.0) >= 0.5 * wakes
        fan_thread = m["threads"].get("fan_link", 0.0) >= 0.5 * wakes
        command = [str(self.build / "bench" / "program" / "bench_floor"), str(round(1e6 / wakes)),
                   str(round(m["reports"] / wakes)), str(round(m["fans"] / wakes)), str(int(frame_thread)),
                   str(int(fan_thread)), str(self.options.seconds), str(self.folder)]
        return float(subprocess.run(command, check=True, capture_output=True, text=True).stdout)

    def store_effect(self, effect):
        """Makes profile 1 start with `effect`, its fans linked."""
        path = self.folder / "config" / "Zq" / "ZQ_VOLMIRA_J9" / "PROFILE" / "PROFILE 1" / "lightfile" / "light_apply.ini"
        lines = []
        for line in path.read_text().splitlines():
            if line.startswith("effect="):
                line = f"effect={effect}"
            elif line.startswith("sync="):
                line = "sync=1"
            lines.append(line)
        path.write_text("\n".join(lines) + "\n")

    def run(self):
        load_before = Path("/proc/loadavg").read_text().split()[:3]
        self.start_display()
        bare = [str(self.build / "bench" / "program" / "bench_bare_window")]
        program = [str(self.build / "z9-ore")]
        bare_start, bare_rss = self.startups(bare, self.env)
        # z9-ore leaves out Qt's OpenGL integration; the bare window as it
        # would be if it did the same shows what that alone is worth.
        lean_start, lean_rss = self.startups(bare, dict(self.env, QT_XCB_GL_INTEGRATION="none"))
        program_start, program_rss = self.startups(program, self.program_env)

        logs = {"keyboard": LogCounter(self.out_log, timed=True), "fans": LogCounter(self.hid_log, timed=False)}
        process, _ = self.start(program, self.program_env)
        try:
            with Companion(self.options.port) as companion:
                time.sleep(3.0)
                companion.choose(STATIC)
                time.sleep(2.0)
                idle = self.measure(process.pid, logs, self.options.idle_seconds)
                latencies = []
                for effect, name in KEY_EFFECTS:
                    companion.choose(effect)
                    time.sleep(2.0)
                    logs["keyboard"].new_lines()
                    latencies.append((name,) + self.key_latencies(logs["keyboard"], self.options.key_trials))
            rows = []
            for effect, name in EFFECTS:
                # The fan link is a setting of the effect's panel; the program
                # starts with the stored effect and its link.
                stop(process)
                self.store_effect(effect if effect != DEMONSTRATION else STATIC)
                process, _ = self.start(program, self.program_env)
                time.sleep(3.0)
                if effect == DEMONSTRATION:
                    with Companion(self.options.port) as companion:
                        companion.choose(effect)
                time.sleep(2.0)
                rows.append((name,) + self.shown_and_minimised(process.pid, logs))
        finally:
            stop(process)
        load_after = Path("/proc/loadavg").read_text().split()[:3]
        self.print_table(load_before, load_after, (program_start, bare_start, lean_start),
                         (program_rss, bare_rss, lean_rss), idle, rows,
                         latencies)

    # -- the table ----------------------------------------------------------

    def print_table(self, load_before, load_after, startup, memory, idle, rows, latencies):
        o = self.options
        print(f"Z9 ORE program benchmark: Xvfb {self.display}, openbox, emulated keyboard, "
              f"fan controllers 0 and 3, power supply")
        print(f"load average {' '.join(load_before)} before, {' '.join(load_after)} after; "
              f"CPU = time on a CPU of all threads (/proc/PID/task/*/schedstat); "
              f"wake-ups = voluntary context switches of all threads, preempted = involuntary ones")
        print()
        line = "{:<44} {:>12} {:>12} {:>12}   {}"
        print(line.format("", "z9-ore", "bare window", "bare, no GL", "goal"))
        print(line.format(f"start-up exec -> window mapped, median of {o.starts}",
                          f"{startup[0]:.0f} ms", f"{startup[1]:.0f} ms", f"{startup[2]:.0f} ms",
                          verdict(startup[0] <= GOAL_STARTUP_FACTOR * startup[1],
                                  f"<= {GOAL_STARTUP_FACTOR} x bare ({GOAL_STARTUP_FACTOR * startup[1]:.0f} ms)")))
        print(line.format("resident memory 5 s after start, median", f"{memory[0]:.1f} MB", f"{memory[1]:.1f} MB",
                          f"{memory[2]:.1f} MB",
                          verdict(memory[0] <= memory[1] + GOAL_RSS_EXTRA_MB,
                                  f"<= bare + {GOAL_RSS_EXTRA_MB:.0f} MB ({memory[1] + GOAL_RSS_EXTRA_MB:.1f} MB)")))
        print(line.format(f"idle, Static applied, {o.idle_seconds:.0f} s: CPU", f"{idle['cpu']:.3f} %", "", "",
                          verdict(idle["cpu"] < GOAL_IDLE_CPU, f"< {GOAL_IDLE_CPU} %")))
        print(line.format("idle: wake-ups", f"{idle['switches']:.1f} /s", "", "",
                          verdict(idle["switches"] <= GOAL_IDLE_WAKEUPS, f"<= {GOAL_IDLE_WAKEUPS:.0f} /s")))
        print(line.format("idle: keyboard reports", f"{idle['reports']:.1f} /s", "", "", ""))
        print()
        print(f"Each effect stored with its fans linked and the program started on it (the demonstration is chosen "
              f"over the companion port after a start on Static). Streaming, {o.seconds:.0f} s per window. Goals: minimised CPU <= {GOAL_MINIMISED_CPU} % and "
              f"<= {GOAL_WAKEUPS_PER_FRAME:.0f} wake-ups per frame the keyboard receives (flushes, or reports "
              f"where an effect sends no flush); shown CPU <= {GOAL_SHOWN_CPU} %.")
        print("floor % = the same wake-ups (window, frame and fan threads) and one write() per keyboard and fan "
              "report, without the program, run right after the minimised window (bench_floor).")
        head = "{:<20} {:<10} {:>7} {:>8} {:>10} {:>9} {:>9} {:>9} {:>10} {:>11}   {}"
        print(head.format("effect", "window", "CPU %", "floor %", "reports/s", "frames/s", "fans/s", "wakeup/s",
                          "wake/frame", "preempted/s", "goal"))
        for name, shown, minimised in rows:
            for label, m, cpu_goal in (("shown", shown, GOAL_SHOWN_CPU), ("minimised", minimised,
                                                                         GOAL_MINIMISED_CPU)):
                frames = m["frames"] if m["frames"] > 0 else m["reports"]
                per_frame = m["switches"] / frames if frames > 0 else float("nan")
                ok = m["cpu"] <= cpu_goal
                if label == "minimised" and frames > 0:
                    # A frame at the window's edge may be counted on one side
                    # and its wake-ups on the other.
                    ok = ok and m["switches"] <= GOAL_WAKEUPS_PER_FRAME * (frames + 1.0 / o.seconds)
                floor = m.get("floor")
                print(head.format(name if label == "shown" else "", label, f"{m['cpu']:.2f}",
                                  "" if floor is None else f"{floor:.2f}", f"{m['reports']:.1f}",
                                  f"{m['frames']:.1f}", f"{m['fans']:.1f}", f"{m['switches']:.1f}",
                                  "-" if per_frame != per_frame else f"{per_frame:.2f}", f"{m['preemptions']:.1f}",
                                  verdict(ok, "")))
                if label == "minimised" and frames > 0:
                    print(" " * 31 + "wake-ups per frame by thread: " + ", ".join(
                        f"{thread} {count / frames:.2f}" for thread, count in sorted(m["threads"].items())
                        if count / frames >= 0.05))
        print()
        print(f"key report through the input FIFO -> first per-key colour packet (c0 01) in the OUT log, "
              f"{o.key_trials} presses (goal < {GOAL_KEY_MS} ms)")
        for name, values, note in latencies:
            if values:
                print(f"  {name:<10} median {median(values):.2f} ms, min {min(values):.2f}, max {max(values):.2f}"
                      f" ({len(values)} answered{', then ' + note if note else ''})   "
                      f"{verdict(median(values) < GOAL_KEY_MS, '')}")
            else:
                print(f"  {name:<10} no answer {note}")


def verdict(ok, goal):
    return ("ok    " if ok else "OVER  ") + goal


def wait_quiet(log, quiet, limit):
    """Waits until the log has had no per-key packet for `quiet` seconds (an
    effect may go on flushing); False after `limit`."""
    deadline = time.monotonic() + limit
    last = time.monotonic()
    while time.monotonic() < deadline:
        if any(text.startswith(KEY_COLOURS) for _, text in log.new_lines()):
            last = time.monotonic()
        elif time.monotonic() - last >= quiet:
            return True
        time.sleep(0.01)
    return False


def process_ended(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def window_of(pid, env):
    result = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "Z9 ORE"],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30, text=True)
    return result.stdout.split()[0]


class Companion:
    """A companion app on loopback: the program's way to choose an effect from outside."""

    def __init__(self, port):
        deadline = time.monotonic() + 10
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        greeting = b""
        while b"&" not in greeting:
            chunk = self.sock.recv(256)
            if not chunk:
                raise RuntimeError("the companion server closed without a greeting")
            greeting += chunk

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.sock.close()

    def choose(self, effect):
        text = json.dumps({"command": 99, "Data": {"mode": effect}}).encode()
        self.sock.sendall(base64.b64encode(text) + b"&")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--display", default=":97", help="the Xvfb display to start (default: :97)")
    parser.add_argument("--port", type=int, default=15497, help="companion port of the program (default: 15497)")
    parser.add_argument("--starts", type=int, default=5, help="measured starts of each program (default: 5)")
    parser.add_argument("--seconds", type=float, default=5.0, help="length of each streaming window (default: 5)")
    parser.add_argument("--idle-seconds", type=float, default=20.0, help="length of the idle window (default: 20)")
    parser.add_argument("--key-trials", type=int, default=10, help="key presses per key effect (default: 10)")
    options = parser.parse_args()
    # Stopped from outside, it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    bench = Bench(options)
    try:
        bench.run()
    except BaseException:
        print(f"The benchmark's files are kept in {bench.folder} and {bench.runtime}", file=sys.stderr)
        raise
    else:
        shutil.rmtree(bench.folder)
        shutil.rmtree(bench.runtime)
    finally:
        bench.stop_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
