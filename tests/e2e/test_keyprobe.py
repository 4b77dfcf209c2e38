"""The terminal console through a real terminal: key decoding, characters, colours, the size
guard and the ways out, seen through the key probe program."""

import os
import signal
import subprocess
import time
import unittest

from harness import TerminalTestCase, program_path

KEYPROBE = program_path("keyprobe")

# tmux key name -> what the probe must show: (extended?, code)
KEYS = [
    ("F1", "EXT", 59),
    ("F10", "EXT", 68),
    ("S-F1", "EXT", 84),
    ("S-F2", "EXT", 85),
    ("M-p", "EXT", 25),
    ("Escape", "CHR", 27),
    ("Up", "EXT", 72),
    ("Down", "EXT", 80),
    ("Left", "EXT", 75),
    ("Right", "EXT", 77),
    ("IC", "EXT", 82),
    ("DC", "EXT", 83),
    ("PPage", "EXT", 73),
    ("NPage", "EXT", 81),
    ("Home", "EXT", 71),
    ("End", "EXT", 79),
    ("Enter", "CHR", 13),
    ("BSpace", "CHR", 8),
    ("F5", "EXT", 63),
    ("a", "CHR", 97),
]


def probe_line(kind, code, count):
    return "KEY: %s %3d   COUNT: %d" % (kind, code, count)


@unittest.skipUnless(os.path.exists(KEYPROBE), "keyprobe is not built")
class KeyProbeTest(TerminalTestCase):
    def start(self):
        probe = self.launch([KEYPROBE])
        probe.wait_for("KEY PROBE", row=1)
        return probe

    def test_each_key_arrives_as_its_pc_code(self):
        probe = self.start()
        for count, (name, kind, code) in enumerate(KEYS, start=1):
            with self.subTest(key=name):
                probe.press(name)
                probe.wait_for(probe_line(kind, code, count), row=3)
        probe.press("q")
        self.assertEqual(probe.wait_exit(), 0)

    def test_keys_sent_together_stay_apart(self):
        probe = self.start()
        # One write to the terminal: Esc, then a cursor key, then Alt+P, then text.
        probe.press_together("Escape", "Up", "M-p", "x")
        probe.wait_for(probe_line("CHR", 120, 4), row=3)

    def test_code_page_437_characters_and_colours(self):
        probe = self.start()
        self.assertEqual(probe.row(5).rstrip(), "CP437: φ ° ↑↓→← ◄─┘ ≥ ┌─┐")
        title = probe.cells(1)
        self.assertEqual((title[1].ch, title[1].fg, title[1].bg), ("K", 14, 1))
        self.assertEqual((title[40].ch, title[40].fg, title[40].bg), (" ", 7, 0))
        self.assertEqual(probe.cells(5)[0].fg, 7)

    def test_terminals_with_fewer_colours_or_no_unicode(self):
        # (environment, row 5, the title's "K" as (fg, bg, bold)); tmux reports what it was sent.
        cases = [
            ({"LANG": "C", "LC_ALL": "C"}, "CP437: p o ^v>< <-+ > +-+", (14, 1, False)),
            ({"TERM": "xterm"}, "CP437: φ ° ↑↓→← ◄─┘ ≥ ┌─┐", (6, 1, True)),
            ({"TERM": "vt100"}, "CP437: φ ° ↑↓→← ◄─┘ ≥ ┌─┐", (None, None, True)),
        ]
        for env, row5, title in cases:
            with self.subTest(env=env):
                probe = self.launch([KEYPROBE], env=env)
                probe.wait_for("KEY PROBE", row=1)
                self.assertEqual(probe.row(5).rstrip(), row5)
                k = probe.cells(1)[1]
                self.assertEqual((k.fg, k.bg, k.bold), title)
                probe.press("S-F2")
                probe.wait_for(probe_line("EXT", 85, 1), row=3)
                probe.close()

    def test_a_small_window_asks_to_be_enlarged_and_drops_keys(self):
        probe = self.start()
        probe.resize(70, 20)
        probe.wait_for("enlarge the window to 80 x 25", row=1)
        probe.press("F1")
        probe.wait_input_read()  # taken, and dropped, while the window is small
        probe.resize(80, 25)
        probe.wait_for("KEY PROBE", row=1)
        self.assertEqual(probe.row(5).rstrip(), "CP437: φ ° ↑↓→← ◄─┘ ≥ ┌─┐")
        probe.press("F2")
        probe.wait_for(probe_line("EXT", 60, 1), row=3)  # F1 typed meanwhile never arrived

    def test_ctrl_c_ends_the_program(self):
        probe = self.start()
        probe.press("C-c")
        self.assertEqual(probe.wait_exit(), 128 + signal.SIGINT)

    def test_signals_end_the_program_and_restore_the_terminal(self):
        # Interrupts end it through the console; crash signals through the emergency reset.
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGSEGV, signal.SIGABRT):
            with self.subTest(signal=sig.name):
                probe = self.start()
                os.kill(probe.pid(), sig)
                self.assertEqual(probe.wait_exit(), 128 + sig)
                # Back on the shell's screen: the probe's screen is gone.
                self.assertNotIn("KEY PROBE", probe.text())
                probe.close()

    def test_idle_program_uses_no_cpu(self):
        probe = self.start()
        pid = probe.pid()
        # Asleep in its wait for a key: a program that polls in a loop never gets there.
        probe.wait_until(lambda _: _process_state(pid) == "S", "the probe to wait asleep")
        before = _cpu_ticks(pid)
        time.sleep(1.5)  # the span measured, not a wait for something to happen
        self.assertEqual(_cpu_ticks(pid), before)

    def test_unknown_terminal_type_is_reported(self):
        probe = self.launch([KEYPROBE], env={"TERM": "no-such-terminal"})
        self.assertEqual(probe.wait_exit(), 1)

    def test_no_terminal_is_reported(self):
        result = subprocess.run([KEYPROBE], stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "keyprobe: standard input is not a terminal\n")


def _process_state(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def _cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


if __name__ == "__main__":
    unittest.main()
