#!/usr/bin/env python3
"""Times the built door from outside on generated data.

Each figure is the median of several runs, with its floor (the same thing
done by a program that does nothing else: cat, cp, an empty data directory)
measured in the same run, so a busy machine shows in both. Usage:

  bench_door.py DOOR [--runs N] [--quick]

The door runs in a temporary data directory with COM port 1 on a
pseudo-terminal (SPELSTAK_COM1), its console headless, an ANSI caller.
"""

import argparse
import os
import pty
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import termios
import time
import tty

RESET = b"\x1b[1;37;40m"
PROMPT_END = RESET + b" " + RESET  # the blank ReadAnswer shows before it waits

CONFIG = ("unused\r\nspitfire\r\nThe Board\r\njohn\r\nSMITH\r\n{dir}/DROP.SYS\r\n60\r\n"
          "NONE\r\nNONE\r\nU\r\n--\r\n")
DROP = "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nTRUE\r\n10\r\n"
LOCAL_CONFIG = ("unused\r\nspitfire\r\nThe Board\r\njohn\r\nSMITH\r\nNONE\r\n60\r\n"
                "NONE\r\nNONE\r\nU\r\n--\r\n")

WORD_LENGTH = 8


# ---------------------------------------------------------------- data files

def zone_pad(line):
    return line + " " * (14 - len(line) % 14)


def record_line(name, money, date):
    return zone_pad(zone_pad(name + ",") + money + ",") + date + "\r\n"


def players_text(count, rng):
    rows = [record_line("Position Open", "0", "12-01-2026"),
            record_line("Position Open", "0", "12-01-2026")]
    for i in range(count):
        rows.append(record_line("Player %06d" % i, " %d" % rng.randrange(0, 100000), "12-01-2026"))
    return " %d \r\n" % count + "".join(rows)


def words_text(count, rng):
    # Letters A to Y only, so the solve answer of Zs always misses.
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXY"
    lines = [" %d \r\n" % count]
    for i in range(count):
        word = "".join(rng.choice(letters) for _ in range(WORD_LENGTH))
        lines.append("0,%s,Caller Number %06d\r\n" % (word, i % 5000))
    return "".join(lines)


def instructions_text(lines):
    return "".join("Line %d of the instructions, with some text to fill it out.\r\n" % i
                   for i in range(lines))


# ---------------------------------------------------------------- the door

class Door:
    """The door as a child process with COM 1 on a pseudo-terminal."""

    def __init__(self, binary, data_dir, args=("door.cfg",), strace_log=None, local=False):
        self.received = b""
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        env = dict(os.environ)
        env["SPELSTAK_COM1"] = os.ttyname(slave)
        env.setdefault("TERM", "xterm")
        argv = [binary] + list(args)
        if strace_log:
            argv = ["strace", "-f", "-qq", "-e", "trace=openat,write,writev", "-o", strace_log] + argv
        devnull = os.open("/dev/null", os.O_RDWR)
        io = (slave, slave, devnull) if local else (devnull, devnull, devnull)
        self.start = time.perf_counter()
        self.pid = subprocess.Popen(argv, cwd=data_dir, env=env, stdin=io[0], stdout=io[1],
                                    stderr=io[2]).pid
        os.close(devnull)
        # The slave stays open here too, so reading the master waits for the
        # door's bytes instead of failing before the door has opened its line.
        self.slave = slave
        self.rusage = None
        self.peak_kb = 0

    def read_some(self, timeout):
        r, _, _ = select.select([self.master], [], [], max(0.0, timeout))
        if not r:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return False
        if not data:
            return False
        self.received += data
        return True

    def wait_for(self, text, start=0, timeout=20.0):
        """Reads until `text` arrives after `start`; its end position."""
        deadline = time.perf_counter() + timeout
        while True:
            at = self.received.find(text, start)
            if at >= 0:
                return at + len(text)
            left = deadline - time.perf_counter()
            if left <= 0 or not self.read_some(left):
                if left <= 0:
                    raise RuntimeError("no %r; got %r" % (text, self.received[-300:]))

    def wait_prompt(self, text, start=0, timeout=20.0):
        """Reads until `text` and then the answer prompt's blank after it."""
        at = self.wait_for(text, start, timeout)
        return self.wait_for(PROMPT_END, at - len(text), timeout)

    def send(self, data):
        self.peak_kb = max(self.peak_kb, self.vm_hwm())
        os.write(self.master, data)

    def vm_hwm(self):
        """The door's peak resident KB so far. Read from /proc rather than
        wait4's rusage, which would count this script's own pages that the
        child held between fork and exec."""
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return 0

    def kill(self):
        if self.pid:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            _, _, self.rusage = os.wait4(self.pid, 0)
            self.pid = 0
        self.close()

    def close(self):
        os.close(self.master)
        os.close(self.slave)

    def wait_exit(self, timeout=60.0):
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            pid, status, usage = os.wait4(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.pid = 0
                self.rusage = usage
                self.close()
                return status
            self.read_some(0.05)
        raise RuntimeError("door did not end")


def make_dir(players=0, words=0, instructions=0, local=False, seed=1):
    d = tempfile.mkdtemp(prefix="spelstak-bench-")
    rng = random.Random(seed)
    with open(os.path.join(d, "door.cfg"), "w", newline="") as f:
        f.write(CONFIG.format(dir=d))
    with open(os.path.join(d, "DROP.SYS"), "w", newline="") as f:
        f.write(DROP)
    if local:
        with open(os.path.join(d, "SPELSTAK.cfg"), "w", newline="") as f:
            f.write(LOCAL_CONFIG)
    if players:
        with open(os.path.join(d, "SPELSTAK.PLY"), "w", newline="") as f:
            f.write(players_text(players, rng))
    with open(os.path.join(d, "SPELSTAK.dat"), "w", newline="") as f:
        f.write(words_text(words, rng))
    with open(os.path.join(d, "SPELSTAK.INS"), "w", newline="") as f:
        f.write(instructions_text(instructions))
    return d


def timed(fn):
    t = time.perf_counter()
    fn()
    return time.perf_counter() - t


def run_cp(path):
    copy = path + ".copy"
    t = timed(lambda: subprocess.run(["cp", path, copy], check=True))
    os.unlink(copy)
    return t


def to_menu(door):
    """Answers the pauses from the welcome screen until the main menu's prompt."""
    pos = door.wait_prompt(b"to continue...")
    door.send(b"\r")
    while True:
        menu = door.received.find(b"What will it be?", pos)
        pause = door.received.find(b"to continue...", pos)
        if menu >= 0 and door.received.find(PROMPT_END, menu) >= 0:
            return door.received.find(PROMPT_END, menu) + len(PROMPT_END)
        if pause >= 0 and door.received.find(PROMPT_END, pause) >= 0:
            pos = door.received.find(PROMPT_END, pause) + len(PROMPT_END)
            door.send(b"\r")
            continue
        if not door.read_some(20):
            raise RuntimeError("no menu: %r" % door.received[-300:])


def answer_all(door, pos, answers):
    """Answers each prompt as it comes (whichever of `answers` stands first
    after `pos`) until the door ends."""
    while True:
        found = []
        for text, answer in answers:
            at = door.received.find(text, pos)
            if at >= 0:
                end = door.received.find(PROMPT_END, at)
                if end >= 0:
                    found.append((at, end + len(PROMPT_END), answer))
        if found:
            _, pos, answer = min(found)
            door.send(answer)
            continue
        pid, _, usage = os.wait4(door.pid, os.WNOHANG)
        if pid == door.pid:
            door.pid = 0
            door.rusage = usage
            door.close()
            return
        door.read_some(0.05)


# ---------------------------------------------------------------- figures

def startup_first_byte(binary, players):
    d = make_dir(players=players)
    try:
        door = Door(binary, d)
        door.read_some(20)
        t = time.perf_counter() - door.start
        door.kill()
        return t
    finally:
        shutil.rmtree(d)


def buying_screen(binary, words):
    """'B' at the menu to the buying screen's prompt; and cp of the words file."""
    d = make_dir(words=words)
    try:
        door = Door(binary, d)
        pos = to_menu(door)
        t0 = time.perf_counter()
        door.send(b"B\r")
        door.wait_prompt(b"play with today?", pos)
        t = time.perf_counter() - t0
        door.kill()
        return t, run_cp(os.path.join(d, "SPELSTAK.dat"))
    finally:
        shutil.rmtree(d)


def final_save(binary, players):
    """'Q' at the menu to the final scores question (the save lies between)."""
    d = make_dir(players=players)
    try:
        door = Door(binary, d)
        pos = to_menu(door)
        t0 = time.perf_counter()
        door.send(b"Q\r")
        door.wait_prompt(b"FINAL scores (Y/n) ?", pos)
        t = time.perf_counter() - t0
        door.send(b"N\r")
        door.wait_exit()
        return t, run_cp(os.path.join(d, "SPELSTAK.PLY"))
    finally:
        shutil.rmtree(d)


def whole_call_peak(binary, words, players=0):
    """A whole call: menu, buy one word, miss it, pay to see it (a rewrite of
    the words file), no new word, the save, no final scores. Peak resident KB
    as of the last answer."""
    d = make_dir(words=words, players=players)
    try:
        door = Door(binary, d)
        pos = to_menu(door)
        door.send(b"B\r")
        answer_all(door, pos, [(b"to continue...", b"\r"), (b"play with today?", b"1\r"),
                               (b"SIDE bet ?", b"0\r"), (b"Well what will you do?", b"S\r"),
                               (b"What is this word ?", b"Z" * WORD_LENGTH + b"\r"),
                               (b"the word you missed (y/N) ?", b"Y\r"),
                               (b"STILL want to see the word (y/N) ?", b"Y\r"),
                               (b"add a word to the game? (y/N)", b"N\r"),
                               (b"FINAL scores (Y/n) ?", b"N\r")])
        return door.peak_kb
    finally:
        shutil.rmtree(d)


def instructions_peak(binary, lines):
    """Pages through an instructions file of `lines` lines ('E' at the first
    page's prompt); peak resident KB."""
    d = make_dir(instructions=lines)
    try:
        door = Door(binary, d)
        pos = to_menu(door)
        door.send(b"I\r")
        door.wait_for(PROMPT_END, door.wait_for(b"to ", pos, timeout=120))
        peak = door.vm_hwm()
        door.kill()
        return peak
    finally:
        shutil.rmtree(d)


def sched(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        run_ns, _, slices = f.read().split()
    return int(run_ns), int(slices)


def idle(binary, local, seconds):
    """Wake-ups a second and CPU share while the door waits at the welcome
    screen's pause, from /proc/PID/schedstat."""
    d = make_dir(local=local)
    try:
        door = Door(binary, d, args=("LOCAL",) if local else ("door.cfg",), local=local)
        if local:
            time.sleep(1.0)
        else:
            door.wait_prompt(b"to continue...")
            time.sleep(0.3)
        run0, slices0 = sched(door.pid)
        t0 = time.perf_counter()
        end = t0 + seconds
        while time.perf_counter() < end:
            door.read_some(end - time.perf_counter())
        run1, slices1 = sched(door.pid)
        span = time.perf_counter() - t0
        door.kill()
        return (slices1 - slices0) / span, (run1 - run0) / 1e9 / span * 100
    finally:
        shutil.rmtree(d)


def cat_idle(seconds):
    master, slave = pty.openpty()
    tty.setraw(slave)
    p = subprocess.Popen(["cat"], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL)
    os.close(slave)
    time.sleep(0.3)
    run0, slices0 = sched(p.pid)
    time.sleep(seconds)
    run1, slices1 = sched(p.pid)
    p.kill()
    p.wait()
    os.close(master)
    return (slices1 - slices0) / seconds, (run1 - run0) / 1e9 / seconds * 100


def echo_times(binary, keys):
    """Key to its echo at the main menu's prompt, each key in turn."""
    d = make_dir()
    try:
        door = Door(binary, d)
        pos = to_menu(door)
        times = []
        for i in range(keys):
            key = bytes([ord("a") + i % 26])
            echo = RESET + key + RESET
            t0 = time.perf_counter()
            door.send(key)
            pos = door.wait_for(echo, pos)
            times.append(time.perf_counter() - t0)
        door.kill()
        return times
    finally:
        shutil.rmtree(d)


def cat_echo_times(keys):
    master, slave = pty.openpty()
    tty.setraw(slave)
    p = subprocess.Popen(["cat"], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL)
    os.close(slave)
    times = []
    for i in range(keys):
        key = bytes([ord("a") + i % 26])
        t0 = time.perf_counter()
        os.write(master, key)
        got = b""
        while key not in got:
            got += os.read(master, 100)
        times.append(time.perf_counter() - t0)
    p.kill()
    p.wait()
    os.close(master)
    return times


def percentile(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(round(p / 100 * (len(v) - 1))))]


def write_calls(binary, screen):
    """write/writev calls on the caller's line for the welcome screen up to
    its pause, or for the main menu up to its prompt, counted by strace."""
    d = make_dir()
    log = os.path.join(d, "strace.log")
    try:
        door = Door(binary, d, strace_log=log)
        if screen == "welcome":
            door.wait_prompt(b"to continue...")
        else:
            to_menu(door)
        time.sleep(0.2)
        door.kill()
        time.sleep(0.2)
        fds, counts = set(), {}
        with open(log) as f:
            lines = f.readlines()
        for line in lines:
            if "openat(" in line and "/dev/pts/" in line and "= " in line:
                fd = line.rsplit("= ", 1)[1].split()[0]
                if fd.isdigit():
                    fds.add(fd)
        # The bytes of each write go to the line; count from the menu's Enter
        # on when the main menu is measured.
        start = 0
        if screen == "menu":
            for i, line in enumerate(lines):
                if "Press " in line or "to continue" in line:
                    start = i + 1
        count = 0
        for line in lines[start:]:
            parts = line.split(None, 1)
            if len(parts) < 2:
                continue
            call = parts[1]
            for name in ("write(", "writev("):
                if call.startswith(name) and call[len(name):].split(",")[0] in fds:
                    count += 1
        return count
    finally:
        shutil.rmtree(d)


# ---------------------------------------------------------------- report

def median_floor(pairs):
    values = [p[0] for p in pairs]
    floors = [p[1] for p in pairs]
    return statistics.median(values), statistics.median(floors)


def row(name, value, floor, unit, target):
    ratio = "%.2f" % (value / floor) if floor > 1e-6 else "-"
    print("| %s | %.3g %s | %.3g %s | %s | %s |" % (name, value, unit, floor, unit, ratio, target))
    sys.stdout.flush()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("door")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--quick", action="store_true", help="skip the 100,000-record growth runs")
    ap.add_argument("--only", default="", help="comma-separated figure names")
    ap.add_argument("--idle-seconds", type=float, default=10.0, help="length of each idle window")
    a = ap.parse_args()
    door = os.path.abspath(a.door)
    runs = a.runs
    only = set(filter(None, a.only.split(",")))

    def want(name):
        return not only or name in only

    with open("/proc/loadavg") as f:
        print("load average at start: %s" % " ".join(f.read().split()[:3]))
    print("| figure | value | floor | ratio | target |")
    print("|---|---|---|---|---|")

    if want("idle"):
        for local in (False, True):
            pairs = []
            for _ in range(runs):
                wake, cpu = idle(door, local, a.idle_seconds)
                cwake, ccpu = cat_idle(1.0)
                pairs.append((wake, cpu, cwake, ccpu))
            where = "local" if local else "remote"
            row("idle wake-ups/s (%s; floor cat)" % where, statistics.median(p[0] for p in pairs),
                statistics.median(p[2] for p in pairs), "/s", "<= 1/s")
            row("idle CPU %% (%s; floor cat)" % where, statistics.median(p[1] for p in pairs),
                statistics.median(p[3] for p in pairs), "%", "< 0.2%")

    if want("echo"):
        p50s, p99s, c50s, c99s = [], [], [], []
        for _ in range(runs):
            t = echo_times(door, 200)
            c = cat_echo_times(200)
            p50s.append(percentile(t, 50))
            p99s.append(percentile(t, 99))
            c50s.append(percentile(c, 50))
            c99s.append(percentile(c, 99))
        row("echo p50 (floor cat)", statistics.median(p50s) * 1e3, statistics.median(c50s) * 1e3, "ms", "as cat")
        row("echo p99 (floor cat)", statistics.median(p99s) * 1e3, statistics.median(c99s) * 1e3, "ms", "as cat")

    if want("startup"):
        pairs = [(startup_first_byte(door, 10000), startup_first_byte(door, 0)) for _ in range(runs)]
        v, f = median_floor(pairs)
        row("start-up to first byte, 10,000 players (floor empty dir)", v * 1e3, f * 1e3, "ms", "<= 2 x floor")

    if want("buy"):
        sizes = [1000, 10000, 100000]
        for n in sizes:
            v, f = median_floor([buying_screen(door, n) for _ in range(runs)])
            row("B to buying screen, %d words (floor cp)" % n, v * 1e3, f * 1e3, "ms", "<= 4 x cp + 10 ms")

    if want("save"):
        sizes = [1000, 10000] if a.quick else [1000, 10000, 100000]
        for n in sizes:
            v, f = median_floor([final_save(door, n) for _ in range(runs)])
            row("final save, %d players (floor cp)" % n, v * 1e3, f * 1e3, "ms", "<= 4 x cp + 10 ms")

    if want("peak"):
        peaks = [whole_call_peak(door, 100000) for _ in range(runs)]
        floors = [whole_call_peak(door, 10) for _ in range(runs)]
        row("whole call peak RSS, 100,000 words (floor 10 words)", statistics.median(peaks) / 1024,
            statistics.median(floors) / 1024, "MB", "< 16 MB")

    if want("instructions"):
        lines = 3000000  # about 176 MB
        v = instructions_peak(door, lines)
        f = instructions_peak(door, 10)
        row("instructions peak RSS, %d-line file (floor 10 lines)" % lines, v / 1024, f / 1024, "MB", "bounded")

    if want("writes"):
        for screen in ("welcome", "menu"):
            counts = [write_calls(door, screen) for _ in range(max(1, runs // 2))]
            row("write calls, %s screen (floor 1)" % screen, statistics.median(counts), 1, "", "<= 3")

    with open("/proc/loadavg") as f:
        print("load average at end: %s" % " ".join(f.read().split()[:3]))


if __name__ == "__main__":
    main()
