"""PLANKA01 for real in tmux: the launcher, the menu keys, the display setup file and the
hand-over to the sizing program."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest

from harness import TerminalTestCase, data_path, program_path

PLANKA01 = program_path("PLANKA01")
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITLE = "S  I  Z  I  N  G"
NOT_FOUND = "File not found :: Press a key to continue"
DISKETTE = "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue"


@unittest.skipUnless(os.path.exists(PLANKA01), "PLANKA01 is not built")
class Planka01Test(TerminalTestCase):
    def start(self, workdir, program=PLANKA01):
        return self.launch([program], cwd=workdir)

    def program_directory(self):
        """A directory holding a copy of PLANKA01 and nothing else, so no sizing program is
        beside it whatever the build holds."""
        path = tempfile.mkdtemp(prefix="planka-bin-")
        self.addCleanup(shutil.rmtree, path, True)
        shutil.copy2(PLANKA01, os.path.join(path, "PLANKA01"))
        return path

    def test_launcher_starts_the_title_screen_in_a_seeded_directory(self):
        workdir = tempfile.mkdtemp(prefix="planka-launch-")
        self.addCleanup(shutil.rmtree, workdir, True)
        env = {"PLANKA_WORKDIR": workdir}
        app = self.launch([os.path.join(REPOSITORY, "scripts", "start.sh")], env=env)
        app.wait_for(TITLE, row=3, timeout=600)
        app.wait_for("[End]-> QUIT", row=23)
        self.assertTrue(os.path.exists(os.path.join(workdir, "SETUP.INT")))
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_colour_choice_is_written_and_shown_at_once(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        with open(os.path.join(workdir, "SETUP.INT"), "rb") as f:
            text_item = f.read().split(b",")[0]
        app = self.start(workdir)
        app.wait_for(TITLE, row=3)
        self.assertEqual(app.cells(1)[53].fg, 15)  # the shipped monochrome scheme
        app.press("F3")
        app.wait_for("SETUP FILE MODIFICATION", row=1)
        app.press("F3")
        app.wait_for("HIGHLIGHTED", row=16)
        app.press("F2")
        app.wait_for(TITLE, row=3)
        app.wait_until(lambda s: s.cells(1)[53].fg == 14, "the title in yellow")
        self.assertEqual((app.cells(21)[1].fg, app.cells(21)[1].bg), (4, 0))
        with open(os.path.join(workdir, "SETUP.INT"), "rb") as f:
            self.assertEqual(f.read(), text_item + b",4,0,14,0,4,0\r\n")
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)
        self.assertNotIn("QUIT", app.text())  # the terminal is given back

    def test_missing_setup_file_is_asked_for_until_it_is_there(self):
        workdir = self.workdir()
        app = self.start(workdir)
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        shutil.copy(data_path("SETUP.INT"), workdir)
        app.press("Space")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_damaged_setup_file_gives_the_shipped_colours_and_f3_mends_it(self):
        workdir = self.workdir()
        with open(os.path.join(workdir, "SETUP.INT"), "wb") as f:
            f.write(b'"X",7,0,15,0,7\r\n')  # one value short
        app = self.start(workdir)
        app.wait_for(TITLE, row=3)
        self.assertEqual(app.cells(1)[53].fg, 15)  # HIGHLIGHTED of the shipped scheme
        self.assertEqual(app.row(25).strip(), "")  # no message to answer
        app.press("F3")
        app.wait_for("SETUP FILE MODIFICATION", row=1)
        app.press("F1")
        app.wait_for(TITLE, row=3)
        with open(os.path.join(workdir, "SETUP.INT"), "rb") as f:
            self.assertEqual(f.read(), b'"MONOCHROME DISPLAY",7,0,15,0,7,0\r\n')
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_sizing_program_missing_then_put_in_place(self):
        programs = self.program_directory()
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.start(workdir, os.path.join(programs, "PLANKA01"))
        app.wait_for(TITLE, row=3)
        app.press("F1")
        app.wait_for(NOT_FOUND, row=25)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        app.press("Space")
        app.wait_for(NOT_FOUND, row=25)  # tried again, and still missing
        self.assertEqual(app.row(25).rstrip(), NOT_FOUND)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        sizing = os.path.join(programs, "PLANKA02")
        with open(sizing, "w") as f:
            f.write("#!/bin/sh\nprintf 'SIZING STARTED IN %s' \"$(pwd)\"\nsleep 5\n")
        os.chmod(sizing, 0o755)
        app.press("Space")
        # The sizing program replaces PLANKA01 in the same working directory.
        app.wait_until(lambda s: ("SIZING STARTED IN " + workdir) in s.text().replace("\n", ""),
                       "the sizing program started in the working directory")

    def test_sizing_program_that_cannot_be_started_leaves_the_menu_working(self):
        programs = self.program_directory()
        sizing = os.path.join(programs, "PLANKA02")
        with open(sizing, "wb") as f:
            f.write(b"\x01\x02 not a program\n")
        os.chmod(sizing, 0o755)
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.start(workdir, os.path.join(programs, "PLANKA01"))
        app.wait_for(TITLE, row=3)
        app.press("F1")
        # The terminal was made ready for the next program; the failed start takes it back.
        app.wait_for(NOT_FOUND, row=25)
        self.assertEqual(app.row(21).rstrip(),
                         " [F1]-> SIZE GENERATOR                          [F3]-> MODIFY SETUP FILE")
        self.assertEqual(app.row(3)[53:69], TITLE)
        app.press("Space")
        app.wait_for(DISKETTE, row=25)
        with open(sizing, "w") as f:
            f.write("#!/bin/sh\nprintf 'SIZING STARTED'\nsleep 5\n")
        app.press("Space")
        app.wait_until(lambda s: "SIZING STARTED" in s.text().replace("\n", ""),
                       "the sizing program started")


if __name__ == "__main__":
    unittest.main()
