"""A program started by hand in a folder that lacks its files: the screens show only the old
messages, and once the program has ended one line on stderr names the file and the folder."""

import os
import shutil
import tempfile
import unittest

from harness import TerminalTestCase, data_path, program_path

NOT_FOUND = "File not found :: Press a key to continue"
DISKETTE = "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue"
REMEDY = '; "planka start" there copies in the shipped data files\n'


@unittest.skipUnless(os.path.exists(program_path("PLANKA02")), "the programs are not built")
class MissingFileLineTest(TerminalTestCase):
    def run_with_stderr(self, program, workdir):
        """The program in tmux with its stderr in a file; returns the session and the file."""
        scratch = tempfile.mkdtemp(prefix="planka-stderr-")
        self.addCleanup(shutil.rmtree, scratch, True)
        stderr = os.path.join(scratch, "stderr")
        app = self.launch(["/bin/sh", "-c", 'exec "$0" 2>"$1"', program, stderr], cwd=workdir)
        return app, stderr

    def ask_for_the_diskette_then_interrupt(self, app):
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        self.assertNotIn("planka", app.text())  # nothing but the old messages on the screen
        app.press("C-c")
        self.assertEqual(app.wait_exit(), 130)

    def read(self, path):
        with open(path) as f:
            return f.read()

    def test_each_missing_data_file_is_named_with_its_folder(self):
        cases = [
            ("PLANKA01", [], "SETUP.INT"),
            ("PLANKA02", ["SETUP.INT"], "MODELDAT.DAT"),
            ("PLANKA02", ["SETUP.INT", "MODELDAT.DAT", "MODEL.BIN"], "RUNKW.BIN"),
            ("PLANKA03", [], "SETUP.INT"),
        ]
        for program, seed, missing in cases:
            with self.subTest(program=program, missing=missing):
                workdir = self.workdir(seed=seed)
                app, stderr = self.run_with_stderr(program_path(program), workdir)
                self.ask_for_the_diskette_then_interrupt(app)
                self.assertEqual(self.read(stderr), "%s: %s was not found in %s%s"
                                 % (program, missing, os.path.realpath(workdir), REMEDY))
                app.close()

    def test_a_program_ended_at_the_first_message_names_the_file(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        app, stderr = self.run_with_stderr(program_path("PLANKA02"), workdir)
        app.wait_for(NOT_FOUND, row=25)
        app.press("C-c")
        self.assertEqual(app.wait_exit(), 130)
        self.assertEqual(self.read(stderr), "PLANKA02: MODELDAT.DAT was not found in %s%s"
                         % (os.path.realpath(workdir), REMEDY))

    def test_a_missing_sibling_program_names_the_programs_folder(self):
        programs = tempfile.mkdtemp(prefix="planka-bin-")
        self.addCleanup(shutil.rmtree, programs, True)
        shutil.copy2(program_path("PLANKA01"), programs)
        workdir = self.workdir(seed=["SETUP.INT"])
        app, stderr = self.run_with_stderr(os.path.join(programs, "PLANKA01"), workdir)
        app.wait_for("S  I  Z  I  N  G", row=3)
        app.press("F1")
        self.ask_for_the_diskette_then_interrupt(app)
        self.assertEqual(self.read(stderr),
                         "PLANKA01: PLANKA02 was not found in %s; the three programs must be "
                         "installed side by side\n" % os.path.realpath(programs))

    def test_a_file_put_in_place_before_the_end_is_not_reported(self):
        workdir = self.workdir()
        app, stderr = self.run_with_stderr(program_path("PLANKA01"), workdir)
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        shutil.copy(data_path("SETUP.INT"), workdir)
        app.press("Space")
        app.wait_for("S  I  Z  I  N  G", row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(self.read(stderr), "")


if __name__ == "__main__":
    unittest.main()
