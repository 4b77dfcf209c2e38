"""The printer no setting names, chosen when a program starts: lp when it is on PATH, else lpr,
else every printed job as a PDF in the job folder's prints/ (never replacing an earlier one).
A printer that fails is named, with how to set PLANKA_PRINTER, in one line on standard error
once the program has ended; the screens keep their old messages."""

import os
import shutil
import tempfile
import unittest

from harness import TerminalTestCase
from sizing_steps import CONFIGURATION, DATA_FILES, PLANKA02, PLANKA03, TITLE

QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
UNAVAILABLE = "Device unavailable :: Press a key to continue"
IO_ERROR = "Device I/O error :: Press a key to continue"
SETTINGS = os.path.normpath(os.path.join(os.path.dirname(PLANKA03), "..", "share", "planka",
                                         "planka.ini"))
if os.path.exists(os.path.join(os.path.dirname(PLANKA03), "planka.ini")):
    SETTINGS = os.path.join(os.path.dirname(PLANKA03), "planka.ini")


def read_or_nothing(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


@unittest.skipUnless(os.path.exists(PLANKA03) and os.path.exists(PLANKA02),
                     "PLANKA02 and PLANKA03 are not built")
class DefaultPrinterTest(TerminalTestCase):
    def path_with(self, *commands):
        """A PATH of a directory holding only the given print commands, each of which keeps
        what it is given in NAME.out there."""
        directory = tempfile.mkdtemp(prefix="planka-path-")
        self.addCleanup(shutil.rmtree, directory, True)
        for name in commands:
            script = os.path.join(directory, name)
            with open(script, "w") as f:
                f.write('#!/bin/sh\nexec /bin/cat > "%s.out"\n' % script)
            os.chmod(script, 0o755)
        return directory

    def print_once(self, app):
        app.wait_for(QUESTION, row=1)
        app.type("P")
        app.press("Enter")

    def launch_planka03(self, workdir, path):
        return self.launch([PLANKA03], cwd=workdir, env={"PATH": path})

    def setUp(self):
        super().setUp()
        self.saved_printer = os.environ.pop("PLANKA_PRINTER", None)
        if self.saved_printer is not None:
            self.addCleanup(os.environ.__setitem__, "PLANKA_PRINTER", self.saved_printer)

    def test_lp_when_it_is_on_path_else_lpr(self):
        for commands, used in ((("lp", "lpr"), "lp"), (("lpr",), "lpr")):
            with self.subTest(used):
                workdir = self.workdir(seed=DATA_FILES)
                path = self.path_with(*commands)
                app = self.launch_planka03(workdir, path)
                self.print_once(app)
                out = os.path.join(path, used + ".out")
                app.wait_until(lambda s: b"page 6 of 6" in read_or_nothing(out),
                               "the job given to " + used)
                for other in set(commands) - {used}:
                    self.assertFalse(os.path.exists(os.path.join(path, other + ".out")))
                self.assertFalse(os.path.exists(os.path.join(workdir, "prints")))
                app.close()

    def test_without_lp_and_lpr_each_job_is_a_new_pdf_in_prints(self):
        workdir = self.workdir(seed=DATA_FILES)
        path = self.path_with()
        prints = os.path.join(workdir, "prints")
        for job in (1, 2):
            app = self.launch_planka03(workdir, path)
            self.print_once(app)
            app.wait_until(lambda s: os.path.isdir(prints) and len(
                [n for n in os.listdir(prints) if n.endswith(".pdf")]) == job,
                "PDF %d in prints/" % job)
            app.close()
        names = sorted(os.listdir(prints))
        self.assertEqual(len(names), 2, names)
        for name in names:
            self.assertTrue(name.startswith("GSP-") and name.endswith(".pdf"), name)
            with open(os.path.join(prints, name), "rb") as f:
                self.assertEqual(f.read(5), b"%PDF-")

    def test_a_failing_printer_is_named_with_the_setting_at_the_end(self):
        workdir = self.workdir(seed=DATA_FILES)
        stderr = os.path.join(self.workdir(), "stderr")
        env = {"PLANKA_PRINTER": "|no-such-print-command"}
        app = self.launch(["/bin/sh", "-c", 'exec "$0" 2>"$1"', PLANKA03, stderr], cwd=workdir,
                          env=env)
        self.print_once(app)
        app.wait_for(UNAVAILABLE, row=25)
        app.press("C-c")
        app.wait_exit()
        with open(stderr) as f:
            self.assertEqual(f.read(),
                             "PLANKA03: printing to |no-such-print-command failed (print command "
                             "no-such-print-command: No such file or directory); set "
                             "PLANKA_PRINTER in %s or the environment to a print command (|lp -d "
                             "QUEUE), a device or file, or |planka pdf --out-dir DIR - for PDF "
                             "files\n" % SETTINGS)

    def test_the_failure_is_said_when_the_system_ends_after_hand_overs(self):
        workdir = self.workdir(seed=DATA_FILES)
        scratch = self.workdir()
        stderr = os.path.join(scratch, "stderr")
        # A printer that takes the whole job and then fails (one gone before the job is written
        # would fail the write instead, with another reason).
        refuse = os.path.join(scratch, "refuse")
        with open(refuse, "w") as f:
            f.write("#!/bin/sh\ncat > /dev/null\nexit 3\n")
        os.chmod(refuse, 0o755)
        app = self.launch(["/bin/sh", "-c", 'exec "$0" 2>"$1"', PLANKA03, stderr], cwd=workdir,
                          env={"PLANKA_PRINTER": "|" + refuse})
        self.print_once(app)
        app.wait_for(IO_ERROR, row=25)
        app.press("Escape")  # back to the question, then abort: PLANKA02, then PLANKA01
        app.wait_for(QUESTION + " " * (80 - len(QUESTION)), row=1)
        app.type("A")
        app.press("Enter")
        app.wait_for(CONFIGURATION, row=2)
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)
        with open(stderr) as f:
            self.assertEqual(f.read(),
                             "PLANKA01: printing to |%s failed (print command %s failed); set "
                             "PLANKA_PRINTER in %s or the environment to a print command (|lp -d "
                             "QUEUE), a device or file, or |planka pdf --out-dir DIR - for PDF "
                             "files\n" % (refuse, refuse, SETTINGS))


if __name__ == "__main__":
    unittest.main()
