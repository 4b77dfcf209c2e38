"""Counts the bytes the three programs write to a terminal for the everyday steps of a job: the
first screen of each program, a typed character, a moved highlight, a key that changes nothing,
a sizing with its options menu, and paging the option viewer.

Each program runs on a pseudo terminal of 80 x 25 with TERM=xterm-256color. A step is one or more
keys, each written on its own, as a user types them; after each key the count waits until the
program is blocked in its wait for the next key (its poll with no timeout, read from
/proc/PID/syscall) with nothing left unread on its terminal, and then reads everything it wrote.
So the counts are exact and the same on every run, whatever the speed of the machine.

    python3 terminal_bytes.py --bin build/bin --data build/data [--check]

Prints the table of steps, bytes and floor estimates; with --check, fails (exit status 1) when a
step writes more than its ceiling.
"""

import argparse
import curses
import fcntl
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

from screen_model import ScreenModel, first_screen_floor, floor_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
TERMINAL_TYPE = "xterm-256color"
ROWS, COLUMNS = 25, 80
DATA_FILES = ["SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"]
SAMPLE_JOB = "BENCH"  # BENCH.GSC beside this file: 18 loads in 5 steps at 347/600 volts, diesel
GIVE_UP_SECONDS = 30
SYS_POLL = 7  # x86_64 and the only system call the programs wait for a key in
QUIET_SECONDS = 1.0


# Each step and its ceiling in bytes, a little above what the programs write now: a change that
# writes more fails the check. Beside each count the table shows an estimate of the fewest bytes
# that draw the same change (screen_model.py), computed from the screens themselves.
STEPS = [
    ("PLANKA01: first screen", 1480),
    ("PLANKA02: first screen (configuration)", 1500),
    ("PLANKA03: first screen", 180),
    ("ignored key ([F7] on the configuration screen)", 0),
    ("one typed character (project field)", 12),
    ("one moved highlight ([Down] [F2] on the configuration screen)", 600),
    ("[F10]: count, pause and options menu", 320),
    ("paging the option viewer ([Home] 2 [Enter])", 440),
]


class Program:
    """One program on its own pseudo terminal."""

    def __init__(self, argv, cwd):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        os.set_blocking(self.master, False)
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", "/tmp"),
            "TERM": TERMINAL_TYPE,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
        }
        slave = self.slave

        def become_terminal_session():
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(argv, cwd=cwd, env=environment, stdin=slave, stdout=slave,
                                        stderr=slave, preexec_fn=become_terminal_session,
                                        close_fds=True)
        self.output = bytearray()
        self.last_output = time.monotonic()
        self.model = ScreenModel()

    def _drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except BlockingIOError:
                return
            except OSError:  # the program has gone and closed the terminal
                return
            if not chunk:
                return
            self.output += chunk
            self.last_output = time.monotonic()

    def _waiting_for_key(self):
        if self.process.poll() is not None:
            raise RuntimeError("the program ended (status %d)" % self.process.returncode)
        unread = struct.unpack("i", fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0"))[0]
        if unread:
            return False
        try:
            with open("/proc/%d/syscall" % self.process.pid) as f:
                fields = f.read().split()
        except OSError:
            fields = []
        if not fields:
            # A system that does not show system calls: asleep, and quiet for a second (longer
            # than any pause of the programs), is taken for the wait.
            return self._asleep() and time.monotonic() - self.last_output > QUIET_SECONDS
        # poll(fds, n, -1): blocked in the wait for a key with no timeout
        return (len(fields) >= 4 and fields[0] == str(SYS_POLL)
                and int(fields[3], 16) & 0xFFFFFFFF == 0xFFFFFFFF)

    def _asleep(self):
        try:
            with open("/proc/%d/stat" % self.process.pid) as f:
                return f.read().rsplit(")", 1)[1].split()[0] == "S"
        except (OSError, IndexError):
            return False

    def settle(self):
        """Until the program waits for a key; returns the bytes written since the last call."""
        deadline = time.monotonic() + GIVE_UP_SECONDS
        while True:
            select.select([self.master], [], [], 0.005)
            self._drain()
            if self._waiting_for_key():
                # Everything written before the wait began is readable now: a read of the master
                # side pushes the pending terminal buffer through first.
                self._drain()
                if self._waiting_for_key():
                    break
            if time.monotonic() > deadline:
                raise RuntimeError("the program did not come to wait for a key; it wrote:\n%r"
                                   % bytes(self.output[-400:]))
        written = bytes(self.output)
        self.output.clear()
        self.model.feed(written)
        return written

    def key(self, data):
        os.write(self.master, data)
        self.last_output = time.monotonic()
        return self.settle()

    def keys(self, *items):
        return b"".join(self.key(item) for item in items)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.master)
        os.close(self.slave)


class Keys:
    """The bytes of a key on this terminal type, from its terminfo entry."""

    def __init__(self):
        curses.setupterm(TERMINAL_TYPE, sys.stdout.fileno() if sys.stdout.isatty() else -1)

    def __getattr__(self, name):
        value = curses.tigetstr(name)
        if not value:
            raise KeyError("%s has no %s" % (TERMINAL_TYPE, name))
        return value


def measure(bin_dir, data_dir):
    k = Keys()
    enter = b"\r"
    counts = {}
    scratch = tempfile.mkdtemp(prefix="planka-bench-")
    programs = []

    def start(name):
        workdir = os.path.join(scratch, name)
        os.mkdir(workdir)
        for f in DATA_FILES:
            shutil.copy(os.path.join(data_dir, f), workdir)
        shutil.copy(os.path.join(HERE, SAMPLE_JOB + ".GSC"), workdir)
        program = Program([os.path.join(bin_dir, name)], workdir)
        programs.append(program)
        return program

    def first_screen(step, program):
        counts[STEPS[step][0]] = (len(program.settle()), first_screen_floor(program.model))

    def measured(step, program, *keys):
        # Each key is shown before the next is typed: the floor of a step is the sum of theirs.
        written = floor = 0
        for key in keys:
            before = program.model.copy()
            written += len(program.key(key))
            floor += floor_bytes(before, program.model)
        counts[STEPS[step][0]] = (written, floor)

    try:
        menu = start("PLANKA01")
        first_screen(0, menu)
        sizing = start("PLANKA02")
        first_screen(1, sizing)
        genspec = start("PLANKA03")
        first_screen(2, genspec)

        measured(3, sizing, k.kf7)

        sizing.key(k.kf9)
        measured(4, sizing, b"A")
        sizing.keys(enter, enter, enter)

        sizing.key(k.kf1)
        measured(5, sizing, k.kcud1, k.kf2)
        sizing.key(k.kcud1)

        # The sample job through the file utility: [Shift+F1], [F2] retrieve, its name, [F6].
        sizing.keys(k.kf13, k.kf2, *[bytes([c]) for c in SAMPLE_JOB.encode()], enter, k.kf6)

        measured(6, sizing, k.kf10)

        sizing.keys(b"1", enter, b"1", enter)
        measured(7, sizing, k.khome, b"2", enter)
    finally:
        for program in programs:
            program.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the build's bin directory")
    parser.add_argument("--data", required=True, help="the directory of the shipped data files")
    parser.add_argument("--check", action="store_true", help="fail above a ceiling")
    arguments = parser.parse_args()
    counts = measure(os.path.abspath(arguments.bin), os.path.abspath(arguments.data))

    failed = []
    print("%-64s %7s %7s %7s" % ("bytes written to the terminal", "now", "floor", "ceiling"))
    for name, ceiling in STEPS:
        written, floor = counts[name]
        mark = ""
        if written > ceiling:
            mark = "  over the ceiling"
            failed.append(name)
        print("%-64s %7d %7d %7d%s" % (name, written, floor, ceiling, mark))
    if arguments.check and failed:
        print("over the ceiling: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
