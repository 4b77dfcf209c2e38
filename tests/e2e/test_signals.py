"""Signals from outside for real in tmux: every signal that ends a program gives the shell its
terminal back (echo and line editing on, the shell's own screen shown again), and a signal that
was on its way while PLANKA03 was being started ends it the same way without leaving the shared
block file behind."""

import os
import signal
import sys
import unittest

from harness import TerminalTestCase
from shell_steps import (assert_shell_has_its_terminal, first_child, run_in_shell,
                         start_shell)
from sizing_steps import PLANKA01, PLANKA03

# Each ends the program by default. The crash signals restore the terminal in their handler and
# then take their default course; all the others end the program the ordinary way.
ENDING = ["SIGHUP", "SIGINT", "SIGQUIT", "SIGTERM", "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGPIPE",
          "SIGXCPU", "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGIO", "SIGPWR", "SIGSTKFLT"]
CRASH = ["SIGSEGV", "SIGABRT"]
TITLE = "S  I  Z  I  N  G"


def signal_numbers(names):
    return [(name, getattr(signal, name)) for name in names if hasattr(signal, name)]


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA03),
                     "PLANKA01 and PLANKA03 are not built")
class SignalTest(TerminalTestCase):
    def test_terminal_comes_back_after_every_signal_that_ends_the_program(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        shell, shell_pid = start_shell(self, workdir)
        rtmin = ("SIGRTMIN+3", signal.SIGRTMIN + 3)
        for name, number in signal_numbers(ENDING + CRASH) + [rtmin]:
            with self.subTest(signal=name):
                mark = "started-for-" + name
                stty_file = os.path.join(workdir, "stty-%d.txt" % number)
                run_in_shell(shell, "clear; echo %s; %s; echo ended-$?; stty -a > %s; "
                             "echo checked''-%d" % (mark, PLANKA01, stty_file, number))
                shell.wait_for(TITLE, row=3)
                self.assertTrue(shell.alternate_screen())
                os.kill(first_child(shell, shell_pid, "the program"), number)
                shell.wait_for("checked-%d" % number)
                self.assertIn("ended-%d" % (128 + number), shell.text())
                assert_shell_has_its_terminal(self, shell, stty_file, mark)

    def test_signal_held_back_over_the_hand_over_ends_planka03_cleanly(self):
        # The state a hand-over leaves when a signal comes while PLANKA03 is being started: the
        # signal is held back and waiting, the block file named in the environment.
        temporary = self.workdir()
        workdir = self.workdir(seed=["SETUP.INT"])
        block = os.path.join(temporary, "planka-shared-signal")
        with open(block, "wb") as f:
            f.write(b"a block that never got read")
        os.chmod(block, 0o600)
        starter = ("import os, signal, sys; "
                   "signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM]); "
                   "os.kill(os.getpid(), signal.SIGTERM); "
                   "os.execv(sys.argv[1], sys.argv[1:])")
        shell, shell_pid = start_shell(self, workdir)
        stty_file = os.path.join(workdir, "stty.txt")
        run_in_shell(shell, "clear; echo before-planka03; PLANKA_SHARED_BLOCK=%s %s -c '%s' %s; "
                     "echo ended-$?; stty -a > %s; echo check''ed"
                     % (block, sys.executable, starter, PLANKA03, stty_file))
        shell.wait_for("checked")
        self.assertIn("ended-%d" % (128 + signal.SIGTERM), shell.text())
        self.assertEqual(os.listdir(temporary), [])
        assert_shell_has_its_terminal(self, shell, stty_file, "before-planka03")


if __name__ == "__main__":
    unittest.main()
