"""A print command that takes its time, for real in tmux: while PLANKA03 waits for it, [Esc]
gives the printing up (the command and its process group are ended, and the printer that did
not answer is reported), and the signals that end the program still end it with the terminal
given back and the command ended too. A command that ends by itself prints as before. A printer
path in a directory anyone may write to never leads through a link planted there."""

import os
import signal
import unittest

from harness import TerminalTestCase
from shell_steps import (assert_shell_has_its_terminal, children, first_child, run_in_shell,
                         running, start_shell)
from sizing_steps import CONFIGURATION, DATA_FILES, PLANKA02, PLANKA03

QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
TIMEOUT = "Device timeout :: Press a key to continue"
SLOW_PRINTER = "|sleep 8"
# Well inside the eight seconds of the command: an answer within it did not wait for the command.
PROMPTLY = 4


@unittest.skipUnless(os.path.exists(PLANKA03) and os.path.exists(PLANKA02),
                     "PLANKA02 and PLANKA03 are not built")
class PrintCommandTest(TerminalTestCase):
    def print_with(self, app):
        app.wait_for(QUESTION, row=1)
        app.type("P")
        app.press("Enter")

    def test_escape_while_the_command_runs_gives_the_printing_up(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.launch([PLANKA03], cwd=workdir, env={"PLANKA_PRINTER": SLOW_PRINTER})
        self.print_with(app)
        command = first_child(app, app.pid(), "the print command")
        app.press("Escape")
        app.wait_for(TIMEOUT, row=25, timeout=PROMPTLY)
        app.wait_until(lambda s: not running(command), "the print command ended")
        # A key tries again with a new command; [Esc] at the message goes back to the question.
        app.press("Space")
        app.wait_until(lambda s: children(app.pid()), "the print command started again")
        app.press("Escape")
        app.wait_for(TIMEOUT, row=25, timeout=PROMPTLY)
        app.press("Escape")
        app.wait_for(QUESTION + " " * (80 - len(QUESTION)), row=1)
        self.assertEqual(children(app.pid()), [])

    def test_signals_while_the_command_runs_end_the_program_with_the_terminal_back(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        shell, shell_pid = start_shell(self, workdir)
        for name in ("SIGTERM", "SIGINT", "SIGHUP", "Ctrl-C"):
            with self.subTest(name):
                number = signal.SIGINT if name == "Ctrl-C" else getattr(signal, name)
                mark = "printing-until-" + name
                stty_file = os.path.join(workdir, "stty-%s.txt" % name)
                run_in_shell(shell, "clear; echo %s; PLANKA_PRINTER='%s' %s; echo ended-$?; "
                             "stty -a > %s; echo checked''-%s"
                             % (mark, SLOW_PRINTER, PLANKA03, stty_file, name))
                self.print_with(shell)
                program = first_child(shell, shell_pid, "the program")
                command = first_child(shell, program, "the print command")
                if name == "Ctrl-C":
                    shell.press("C-c")
                else:
                    os.kill(program, number)
                shell.wait_for("checked-" + name, timeout=PROMPTLY)
                self.assertIn("ended-%d" % (128 + number), shell.text())
                assert_shell_has_its_terminal(self, shell, stty_file, mark)
                self.assertFalse(running(command))

    def test_a_link_planted_as_the_printer_in_a_shared_directory_is_not_followed(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        shared = os.path.join(self.workdir(), "spool")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        victim = os.path.join(workdir, "victim.txt")
        with open(victim, "w") as f:
            f.write("someone else's file\n")
        os.symlink(victim, os.path.join(shared, "LPT1.TXT"))
        app = self.launch([PLANKA03], cwd=workdir,
                          env={"PLANKA_PRINTER": os.path.join(shared, "LPT1.TXT")})
        self.print_with(app)
        app.wait_for("Device unavailable :: Press a key to continue", row=25)
        app.press("Escape")
        app.wait_for(QUESTION + " " * (80 - len(QUESTION)), row=1)
        with open(victim) as f:
            self.assertEqual(f.read(), "someone else's file\n")

    def test_a_command_that_ends_prints_the_whole_document(self):
        workdir = self.workdir(seed=DATA_FILES)
        printed = os.path.join(workdir, "printed.txt")
        app = self.launch([PLANKA03], cwd=workdir, env={"PLANKA_PRINTER": "|tee " + printed})
        self.print_with(app)
        app.wait_for(CONFIGURATION, row=2)  # printed, and back to the sizing program
        with open(printed, "rb") as f:
            self.assertEqual(f.read().count(b"\x0c"), 6)  # the six pages


if __name__ == "__main__":
    unittest.main()
