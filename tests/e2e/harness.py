"""Runs a program in tmux on an 80 x 25 screen and drives it the way a user would.

Usage in a test file tests/e2e/test_<something>.py:

    import unittest
    from harness import TerminalTestCase, program_path

    class MenuTest(TerminalTestCase):
        def test_end_quits(self):
            workdir = self.workdir(seed=["SETUP.INT"])     # fresh directory, files from PLANKA_DATA
            app = self.launch(program_path("PLANKA01"), cwd=workdir)
            app.wait_for("S  I  Z  I  N  G")
            app.press("End")
            self.assertEqual(app.wait_exit(), 0)

TerminalTestCase.launch(argv, cwd=None, env=None) -> TerminalSession, closed after the test.
TerminalSession(argv, cwd=None, env=None) can also be used directly, best with `with`.

A session's methods:
    press(*names)      keys by tmux name, one key each: "F1".."F10", "S-F1" (Shift+F1), "M-p"
                       (Alt+P), "Escape", "Up", "Down", "Left", "Right", "Home", "End", "PPage",
                       "NPage", "IC" (Ins), "DC" (Del), "Enter", "BSpace", or a single character
    press_together(*names)  the keys in one write to the terminal (one burst of input)
    type(text)         literal text, every character one key (nothing in it is a key name)
    wait_input_read()  until the program has read every byte sent to its terminal
    screen()           the 25 rows as a list of 80-character strings
    pane_lines()       every row of a pane of any size, trailing blanks dropped
    row(n)             row n (1-based) as an 80-character string
    text()             the 25 rows joined with newlines
    cells(n)           row n as a list of Cell(ch, fg, bg, bold, blink, reverse); fg and bg are
                       PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
                       6 brown, 7 white, 8-15 bright), None where the terminal default shows
    wait_for(text, row=None, timeout=10)     until text is on the screen (on row n if given);
                       returns the screen; fails with the screen in the message
    wait_gone(text, row=None, timeout=10)    until text is no longer on the screen
    wait_until(predicate, what, timeout=10)  until predicate(session) is true
    wait_exit(timeout=10) -> exit status (128 + signal number when a signal ended it)
    alive()            whether the program still runs
    alternate_screen() whether the terminal shows its alternate screen (a full-screen program's)
    resize(columns, rows)
    record_output(path) / stop_recording()  append every byte the program writes to a file
    pid()              the program's process id
    close()            ends the program and the tmux server; safe to call twice

The program runs with TERM set to a tmux terminal type, LANG and LC_ALL C.UTF-8, TZ UTC, PATH and
HOME from outside, and every PLANKA_*, ASAN_*, UBSAN_* and LSAN_* variable passed through; `env`
adds or overrides variables. Each session has its own tmux server (its own socket, in the session's
own temporary directory), so sessions never see each other or the user's tmux, and a closed
session leaves nothing in the temporary directory.

Every wait polls every 50 ms and returns as soon as it is satisfied; the default timeout is 10 s
(PLANKA_E2E_TIMEOUT overrides it). Nothing waits a fixed time.

Environment: PLANKA_BIN is the build's bin directory (default build/bin under the repository),
PLANKA_DATA the directory of the shipped data files (default build/data).
"""

import fcntl
import os
import re
import shlex
import shutil
import struct
import subprocess
import tempfile
import termios
import time
import unittest
import uuid
from collections import namedtuple

ROWS = 25
COLUMNS = 80
POLL_SECONDS = 0.05
# Generous, for a slow machine busy with builds: a wait that succeeds returns at its first look
# after the screen is right, so only a failing test ever waits this long.
WAIT_SECONDS = float(os.environ.get("PLANKA_E2E_TIMEOUT", "10"))
TMUX_SECONDS = 30
_REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

Cell = namedtuple("Cell", "ch fg bg bold blink reverse")


def tmux_available():
    return shutil.which("tmux") is not None


def bin_dir():
    return os.path.abspath(os.environ.get("PLANKA_BIN", os.path.join(_REPOSITORY, "build", "bin")))


def data_dir():
    return os.path.abspath(os.environ.get("PLANKA_DATA", os.path.join(_REPOSITORY, "build", "data")))


def program_path(name):
    """The path of a program of the build, e.g. program_path("PLANKA01")."""
    return os.path.join(bin_dir(), name)


def data_path(name):
    return os.path.join(data_dir(), name)


def _terminal_type():
    for name in ("tmux-256color", "screen-256color"):
        if subprocess.run(["infocmp", name], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return name
    return "screen"


# ANSI colour number -> PC colour number (red/blue and brown/cyan swap places).
_ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]


def _pc_colour(ansi):
    if ansi is None:
        return None
    if ansi < 16:
        return _ANSI_TO_PC[ansi & 7] + (ansi & 8)
    return ansi  # a 256-colour value outside the PC palette: left as it is


class TerminalSession:
    def __init__(self, argv, cwd=None, env=None, columns=COLUMNS, rows=ROWS):
        if isinstance(argv, str):
            argv = [argv]
        self._socket = "planka-e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:8])
        self._scratch = tempfile.mkdtemp(prefix="planka-tmux-")
        # The server's socket lives in the session's own directory, so that nothing of the
        # session stays in the temporary directory once it is closed (tmux leaves its socket
        # file behind when its server is killed).
        self._tmux_env = dict(os.environ, TMUX_TMPDIR=self._scratch)
        self._tmux_env.pop("TMUX", None)
        self._closed = False
        self._exit = None
        self.terminal_type = _terminal_type()
        config = os.path.join(self._scratch, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g status off\n"
                    "set -g remain-on-exit on\n"
                    "set -g history-limit 0\n"
                    "set -g default-terminal %s\n"
                    "set -g default-size %dx%d\n" % (self.terminal_type, columns, rows))
        self._config = config
        variables = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", "/tmp"),
            "TERM": self.terminal_type,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
        }
        for name, value in os.environ.items():
            if name.startswith(("PLANKA_", "ASAN_", "UBSAN_", "LSAN_")):
                variables[name] = value
        variables.update(env or {})
        # A shell stays as the pane's process and writes down the exit status: tmux loses the
        # status of a program that closes the terminal before it is reaped.
        self._status_file = os.path.join(self._scratch, "exit-status")
        command = "exec env -i %s /bin/sh -c %s sh %s" % (
            " ".join(shlex.quote("%s=%s" % item) for item in sorted(variables.items())),
            shlex.quote('"$@"; echo $? > %s' % shlex.quote(self._status_file)),
            " ".join(shlex.quote(str(a)) for a in argv))
        try:
            self._tmux("new-session", "-d", "-s", "main", "-x", str(columns), "-y", str(rows),
                       "-c", os.path.abspath(cwd or os.getcwd()), command)
        except Exception:
            self.close()
            raise

    # --- keys -----------------------------------------------------------------------------

    def press(self, *names):
        for name in names:
            self._tmux("send-keys", "-t", "main", name)
        return self

    def press_together(self, *names):
        """Several keys in one write to the terminal, as a fast typist or a key repeat sends them."""
        self._tmux("send-keys", "-t", "main", *names)
        return self

    def wait_input_read(self, timeout=WAIT_SECONDS):
        """Until the program has read everything sent to its terminal so far."""
        tty = self._pane("#{pane_tty}").strip()
        fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            def drained(_):
                waiting = fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0")
                return struct.unpack("i", waiting)[0] == 0
            self.wait_until(drained, "the program to read its input", timeout)
        finally:
            os.close(fd)
        return self

    def type(self, text):
        if text:
            self._tmux("send-keys", "-t", "main", "-l", text)
        return self

    # --- screen ---------------------------------------------------------------------------

    def screen(self):
        out = self._tmux("capture-pane", "-p", "-N", "-t", "main")
        lines = out.split("\n")[:ROWS]
        lines += [""] * (ROWS - len(lines))
        return [line.ljust(COLUMNS)[:COLUMNS] for line in lines]

    def row(self, n):
        return self.screen()[n - 1]

    def pane_lines(self):
        """Every row of the pane at its own width, trailing blanks dropped (a pane of another size
        than 80 x 25)."""
        out = self._tmux("capture-pane", "-p", "-N", "-t", "main")
        return [line.rstrip() for line in out.split("\n")]

    def text(self):
        return "\n".join(self.screen())

    def cells(self, n):
        """Row n as Cells, with the colours and attributes tmux holds for each cell."""
        out = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "main")
        state = {"fg": None, "bg": None, "bold": False, "blink": False, "reverse": False}
        rows = []
        for line in out.split("\n")[:ROWS]:
            cells = []
            for token in re.finditer(r"\x1b\[([0-9;:]*)m|\x1b[^\[]|(.)", line):
                if token.group(2) is not None:
                    cells.append(Cell(token.group(2), _pc_colour(state["fg"]),
                                      _pc_colour(state["bg"]), state["bold"], state["blink"],
                                      state["reverse"]))
                elif token.group(1) is not None:
                    _apply_sgr(state, token.group(1))
            rows.append(cells)
        rows += [[]] * (ROWS - len(rows))
        row = rows[n - 1]
        blank = Cell(" ", None, None, False, False, False)
        return (row + [blank] * COLUMNS)[:COLUMNS]

    # --- waiting --------------------------------------------------------------------------

    def wait_until(self, predicate, what, timeout=WAIT_SECONDS):
        deadline = time.monotonic() + timeout
        while True:
            if predicate(self):
                return self.screen()
            if time.monotonic() >= deadline:
                raise AssertionError("timed out after %.1f s waiting for %s; the screen:\n%s"
                                     % (timeout, what, self._framed()))
            time.sleep(POLL_SECONDS)

    def wait_for(self, text, row=None, timeout=WAIT_SECONDS):
        where = "on row %d" % row if row else "on the screen"
        return self.wait_until(lambda s: text in (s.row(row) if row else s.text()),
                               "%r %s" % (text, where), timeout)

    def wait_gone(self, text, row=None, timeout=WAIT_SECONDS):
        where = "from row %d" % row if row else "from the screen"
        return self.wait_until(lambda s: text not in (s.row(row) if row else s.text()),
                               "%r to go %s" % (text, where), timeout)

    def alive(self):
        return not os.path.exists(self._status_file)

    def wait_exit(self, timeout=WAIT_SECONDS):
        """Waits for the program to end; its exit status, or 128 + signal."""
        if self._exit is None:
            def ended(session):
                try:
                    with open(session._status_file) as f:
                        text = f.read()
                except FileNotFoundError:
                    return False
                if not text.endswith("\n"):
                    return False  # still being written
                session._exit = int(text)
                return True

            self.wait_until(ended, "the program to end", timeout)
        return self._exit

    def pid(self, timeout=WAIT_SECONDS):
        """The process id of the program (the same across a hand-over by exec)."""
        shell = int(self._pane("#{pane_pid}").strip())
        deadline = time.monotonic() + timeout
        while True:
            try:
                with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
                    children = f.read().split()
            except FileNotFoundError:
                children = []
            if children:
                return int(children[0])
            if time.monotonic() >= deadline:
                raise AssertionError("the program has no process")
            time.sleep(POLL_SECONDS)

    def alternate_screen(self):
        """Whether the terminal is on its alternate screen, as a full-screen program puts it."""
        return self._pane("#{alternate_on}").strip() == "1"

    def resize(self, columns, rows):
        self._tmux("resize-window", "-t", "main", "-x", str(columns), "-y", str(rows))
        return self

    def record_output(self, path):
        self._tmux("pipe-pane", "-o", "-t", "main", "cat >> %s" % shlex.quote(path))

    def stop_recording(self):
        self._tmux("pipe-pane", "-t", "main")

    # --- ending ---------------------------------------------------------------------------

    def close(self):
        if self._closed:
            return
        self._closed = True
        subprocess.run(["tmux", "-L", self._socket, "kill-server"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=self._tmux_env)
        shutil.rmtree(self._scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        try:
            self.close()
        except Exception:
            pass

    # --- plumbing -------------------------------------------------------------------------

    def _tmux(self, *args):
        result = subprocess.run(["tmux", "-L", self._socket, "-f", self._config] + list(args),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                timeout=TMUX_SECONDS, env=self._tmux_env)
        if result.returncode != 0:
            raise RuntimeError("tmux %s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def _pane(self, fmt):
        return self._tmux("display-message", "-p", "-t", "main", fmt)

    def _framed(self):
        try:
            rows = self.screen()
        except Exception as error:  # the server may be gone
            return "(no screen: %s)" % error
        return "\n".join("%2d|%s|" % (i + 1, r) for i, r in enumerate(rows))


def _apply_sgr(state, parameters):
    codes = [int(p) if p.isdigit() else 0 for p in re.split("[;:]", parameters)] or [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg=None, bg=None, bold=False, blink=False, reverse=False)
        elif c == 1:
            state["bold"] = True
        elif c == 5:
            state["blink"] = True
        elif c == 7:
            state["reverse"] = True
        elif c == 22:
            state["bold"] = False
        elif c == 25:
            state["blink"] = False
        elif c == 27:
            state["reverse"] = False
        elif 30 <= c <= 37:
            state["fg"] = c - 30
        elif 90 <= c <= 97:
            state["fg"] = c - 90 + 8
        elif 40 <= c <= 47:
            state["bg"] = c - 40
        elif 100 <= c <= 107:
            state["bg"] = c - 100 + 8
        elif c == 39:
            state["fg"] = None
        elif c == 49:
            state["bg"] = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        i += 1


class TerminalTestCase(unittest.TestCase):
    """A TestCase whose sessions and working directories are cleaned up after each test."""

    def setUp(self):
        if not tmux_available():
            self.skipTest("tmux is not installed")

    def launch(self, argv, cwd=None, env=None):
        session = TerminalSession(argv, cwd=cwd, env=env)
        self.addCleanup(session.close)
        return session

    def workdir(self, seed=()):
        """A fresh empty directory, with the named files copied into it from PLANKA_DATA."""
        path = tempfile.mkdtemp(prefix="planka-work-")
        self.addCleanup(shutil.rmtree, path, True)
        for name in seed:
            shutil.copy(data_path(name), os.path.join(path, name))
        return path
