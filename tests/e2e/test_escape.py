"""The ways out of the error handler's retries for real in tmux: [Esc] at a message that would
otherwise come back after every key gives the step up and keeps the job. A document goes back to
its destination question, a hand-over to the screen it was started from, a SETUP.INT write to the
setup screen. The disks that stay full or read-only are small file systems of the test's own,
mounted in a private namespace; where the system allows no such namespace those tests skip."""

import os
import shutil
import subprocess
import tempfile
import unittest

from harness import TerminalTestCase, data_path
from sizing_steps import (CONFIGURATION, DATA_FILES, MENU, PLANKA01, PLANKA02, PLANKA03, TITLE,
                          enter_project, enter_three_phase_diesel_job, first_diesel_model)

QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
UNAVAILABLE = "Device unavailable :: Press a key to continue"
IO_ERROR = "Device I/O error :: Press a key to continue"
NOT_FOUND = "File not found :: Press a key to continue"
DISKETTE = "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue"
NOT_READY = "Disk not ready :: Press a key to continue"
PROTECTED = "Disk write protected :: Press a key to continue"
FULL = "Disk full :: Press a key to continue"
SETUP_TITLE = "SETUP FILE MODIFICATION"
PROJECT = "NORTH PLANT"
UNSHARE = shutil.which("unshare")


def private_mounts_work():
    """Whether this user may mount a small file system in a namespace of its own."""
    if UNSHARE is None:
        return False
    target = tempfile.mkdtemp(prefix="planka-mount-")
    try:
        return subprocess.run([UNSHARE, "-rm", "sh", "-c", 'mount -t tmpfs tmpfs "$1"', "sh",
                               target], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0
    finally:
        os.rmdir(target)


PRIVATE_MOUNTS = private_mounts_work()


def on_small_disk(argv, directory, kind, seed=(), work_there=False):
    """argv run with `directory` a file system of its own: "full" has room for the seed files
    and nothing more, "read-only" holds the seed files and refuses writing. With work_there the
    program works in it."""
    options = "size=64k,nr_inodes=%d" % (len(seed) + 1) if kind == "full" else "size=64k"
    script = ['mount -t tmpfs -o %s tmpfs "$1"' % options]
    script += ['cp "%s" "$1"/' % path for path in seed]
    if kind == "read-only":
        script.append('mount -o remount,ro "$1"')
    if work_there:
        script.append('cd "$1"')  # into the new file system, not the directory beneath it
    script.append('shift; exec "$@"')
    return [UNSHARE, "-rm", "sh", "-c", " && ".join(script), "sh", directory] + list(argv)


def answer(app, prompt, text):
    app.wait_for(prompt)
    app.type(text)
    app.press("Enter")


class EscapeTestCase(TerminalTestCase):
    def programs_without(self, missing):
        """A directory with copies of the programs except `missing`."""
        path = tempfile.mkdtemp(prefix="planka-bin-")
        self.addCleanup(shutil.rmtree, path, True)
        for program in (PLANKA01, PLANKA02, PLANKA03):
            if os.path.basename(program) != missing:
                shutil.copy2(program, path)
        return path

    def assert_message_stays(self, app, message):
        """The message, and after a key the same message again: the step is tried again."""
        app.wait_for(message, row=25)
        app.press("Space")
        app.wait_input_read()
        app.wait_for(message, row=25)


@unittest.skipUnless(all(os.path.exists(p) for p in (PLANKA01, PLANKA02, PLANKA03)),
                     "PLANKA01 to PLANKA03 are not built")
class PrinterEscapeTest(EscapeTestCase):
    """PLANKA03 started on its own: its destination question comes at once."""

    def test_escape_at_a_printer_that_never_prints_goes_back_to_the_question(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        fifo = os.path.join(workdir, "lpt1")
        os.mkfifo(fifo)
        no_programs = self.workdir()
        cases = [
            ("a command that fails", {"PLANKA_PRINTER": "|false"}, IO_ERROR),
            ("a missing command", {"PLANKA_PRINTER": "|no-such-print-command"}, UNAVAILABLE),
            ("an empty setting", {"PLANKA_PRINTER": ""}, UNAVAILABLE),
            ("a pipe nobody reads", {"PLANKA_PRINTER": fifo}, UNAVAILABLE),
            ("the default setting with no lp installed",
             {"PLANKA_PRINTER": "|lp", "PATH": no_programs}, UNAVAILABLE),
        ]
        for what, env, message in cases:
            with self.subTest(what):
                app = self.launch([PLANKA03], cwd=workdir, env=env)
                app.wait_for(QUESTION, row=1)
                app.type("P")
                app.press("Enter")
                self.assert_message_stays(app, message)
                app.press("Escape")
                app.wait_gone(message, row=25)
                app.wait_for(QUESTION + " " * (80 - len(QUESTION)), row=1)  # asked anew
                app.type("D")
                app.press("Enter")
                answer(app, "ENTER FILE NAME: ", "SPEC")
                app.wait_until(lambda s: os.path.exists(os.path.join(workdir, "SPEC.GSP")),
                               "the document filed instead")
                os.remove(os.path.join(workdir, "SPEC.GSP"))
                app.close()

    def test_escape_at_the_hand_over_back_asks_the_question_again(self):
        programs = self.programs_without("PLANKA02")
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.launch([os.path.join(programs, "PLANKA03")], cwd=workdir)
        app.wait_for(QUESTION, row=1)
        app.type("A")
        app.press("Enter")
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        app.press("Escape")
        app.wait_for(QUESTION + " " * (80 - len(QUESTION)), row=1)
        self.assertEqual(app.row(25).strip(), "")
        # PLANKA02 is back: the next answer hands over.
        shutil.copy2(PLANKA02, programs)
        for name in DATA_FILES:
            if not os.path.exists(os.path.join(workdir, name)):
                shutil.copy(data_path(name), workdir)
        app.type("A")
        app.press("Enter")
        app.wait_for(CONFIGURATION, row=2)


@unittest.skipUnless(all(os.path.exists(p) for p in (PLANKA01, PLANKA02, PLANKA03)),
                     "PLANKA01 to PLANKA03 are not built")
class HandOverEscapeTest(EscapeTestCase):
    def sized_and_requested(self, app):
        """From PLANKA02's configuration screen to the end of the specification request."""
        app.wait_for(CONFIGURATION, row=2)
        enter_three_phase_diesel_job(app, PROJECT)
        self.configuration_rows = [app.row(r) for r in range(4, 21)]
        app.press("F10")
        self.request_specification(app)

    def request_specification(self, app):
        app.wait_for(MENU, row=3)
        app.type("2")
        app.press("Enter")
        answer(app, "DO YOU WISH TO CONTINUE (Y OR N)? ", "Y")
        answer(app, "WHICH OPTION DO YOU WANT SPECIFICATIONS FOR? ", "1")
        if first_diesel_model("277/480", "3")["setModel"][3:4] != "M":
            answer(app, "PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS", "1")
        app.wait_for("PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS")
        answer(app, "ENTER SELECTION: ", "2")
        answer(app, "ENTER YOUR SELECTION: ", "16")

    def assert_job_on_the_options_menu(self, app):
        app.wait_for(MENU, row=3)
        self.assertEqual(app.row(25).strip(), "")
        app.type("3")
        app.press("Enter")
        app.wait_for(CONFIGURATION, row=2)
        self.assertEqual([app.row(r)[:45] for r in range(4, 21)],
                         [r[:45] for r in self.configuration_rows])  # the date and time aside

    def test_temporary_directory_missing_then_made(self):
        workdir = self.workdir(seed=DATA_FILES)
        temporary = os.path.join(self.workdir(), "tmp")
        app = self.launch([PLANKA02], cwd=workdir, env={"TMPDIR": temporary})
        self.sized_and_requested(app)
        self.assert_message_stays(app, NOT_READY)  # not "Disk full": the directory is not there
        app.press("Escape")
        self.assert_job_on_the_options_menu(app)
        os.mkdir(temporary)
        app.press("F10")
        self.request_specification(app)
        app.wait_for(QUESTION, row=1)  # PLANKA03 has the job
        app.type("A")
        app.press("Enter")
        app.wait_for(PROJECT, row=4)
        self.assertEqual(os.listdir(temporary), [])

    @unittest.skipUnless(PRIVATE_MOUNTS, "no private mounts here")
    def test_temporary_directory_read_only_or_full(self):
        for kind, messages in (("full", [FULL, DISKETTE]), ("read-only", [PROTECTED])):
            with self.subTest(kind):
                workdir = self.workdir(seed=DATA_FILES)
                temporary = self.workdir()
                app = self.launch(on_small_disk([PLANKA02], temporary, kind), cwd=workdir,
                                  env={"TMPDIR": temporary})
                self.sized_and_requested(app)
                # The messages come round again after a key, and [Esc] ends the round.
                rounds = messages * 2
                for message in rounds[:-1]:
                    app.wait_for(message, row=25)
                    app.press("Space")
                    app.wait_input_read()
                app.wait_for(rounds[-1], row=25)
                app.press("Escape")
                self.assert_job_on_the_options_menu(app)
                app.close()

    def test_escape_at_the_hand_over_to_the_main_menu_keeps_the_job(self):
        programs = self.programs_without("PLANKA01")
        workdir = self.workdir(seed=DATA_FILES)
        app = self.launch([os.path.join(programs, "PLANKA02")], cwd=workdir)
        app.wait_for(CONFIGURATION, row=2)
        enter_project(app, PROJECT)
        app.press("End")
        app.wait_for(NOT_FOUND, row=25)
        app.press("Escape")
        app.wait_until(lambda s: s.row(25).strip() == "", "row 25 blank, with no diskette message")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for(PROJECT, row=4)
        app.press("End")  # the screen takes its keys again: the hand-over is tried anew
        app.wait_for(NOT_FOUND, row=25)

    def test_escape_at_the_hand_over_to_the_sizing_goes_back_to_the_main_menu(self):
        programs = self.programs_without("PLANKA02")
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.launch([os.path.join(programs, "PLANKA01")], cwd=workdir)
        app.wait_for(TITLE, row=3)
        app.press("F1")
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        app.press("Escape")
        app.wait_gone(DISKETTE, row=25)
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)


@unittest.skipUnless(os.path.exists(PLANKA01), "PLANKA01 is not built")
@unittest.skipUnless(PRIVATE_MOUNTS, "no private mounts here")
class SetupWriteEscapeTest(EscapeTestCase):
    def test_escape_at_a_setup_write_goes_back_to_the_setup_screen(self):
        for kind, message in (("read-only", PROTECTED), ("full", FULL)):
            with self.subTest(kind):
                disk = self.workdir()
                app = self.launch(on_small_disk([PLANKA01], disk, kind, [data_path("SETUP.INT")],
                                                work_there=True), cwd=disk)
                app.wait_for(TITLE, row=3)
                app.press("F3")
                app.wait_for(SETUP_TITLE, row=1)
                app.press("F3")
                app.wait_for("HIGHLIGHTED", row=16)
                app.press("F2")
                self.assert_message_stays(app, message)
                app.press("Escape")
                app.wait_gone(message, row=25)
                app.wait_for(SETUP_TITLE, row=1)
                self.assertNotIn("HIGHLIGHTED", app.text())  # the first screen of the choice
                self.assertEqual(app.cells(1)[30].fg, 15)  # the shipped scheme is still in force
                app.close()


if __name__ == "__main__":
    unittest.main()
