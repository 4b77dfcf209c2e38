"""The programs for real in a job folder where someone planted things: a named pipe or a link to
/dev/zero as MODEL.BIN gets the data file message instead of a screen that hangs, and a link, a
pipe or a directory under the scratch file's name refuses the save and is left as it was."""

import os
import shutil
import unittest

from harness import TerminalTestCase, data_path
from sizing_steps import CONFIGURATION, DATA_FILES, PLANKA02

NOT_FOUND = "File not found :: Press a key to continue"
DISKETTE = "PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue"
BAD_NAME = "Bad file name :: Press a key to continue"
UTILITY = "FILE UTILITY"
SCRATCH = "\u2265" * 3  # three characters 242, as a UTF-8 locale names them on disk
VICTIM_BYTES = b"v" * 1400


@unittest.skipUnless(os.path.exists(PLANKA02), "PLANKA02 is not built")
class PlantedFilesTest(TerminalTestCase):
    def test_a_pipe_or_a_device_as_the_model_data_gets_the_data_file_message(self):
        plants = {
            "a named pipe": lambda path: os.mkfifo(path),
            "a link to /dev/zero": lambda path: os.symlink("/dev/zero", path),
        }
        for what, plant in plants.items():
            with self.subTest(plant=what):
                workdir = self.workdir(seed=[n for n in DATA_FILES if n != "MODEL.BIN"])
                model = os.path.join(workdir, "MODEL.BIN")
                plant(model)
                app = self.launch([PLANKA02], cwd=workdir)
                app.wait_for(NOT_FOUND, row=25)
                app.press("Space")
                app.wait_for(DISKETTE, row=25)
                # The user puts the right file in its place: the next key loads it.
                os.remove(model)
                shutil.copy(data_path("MODEL.BIN"), model)
                app.press("Space")
                app.wait_for(CONFIGURATION, row=2)
                app.press("C-c")
                self.assertEqual(app.wait_exit(), 130)
                app.close()

    def test_anything_under_the_scratch_name_refuses_the_save_and_is_left_alone(self):
        plants = {
            "a link to another file": (lambda path: os.symlink("VICTIM", path), os.path.islink),
            "a named pipe": (lambda path: os.mkfifo(path), lambda path: not os.path.isfile(path)),
            "a directory": (lambda path: os.mkdir(path), os.path.isdir),
        }
        for what, (plant, still_there) in plants.items():
            with self.subTest(plant=what):
                workdir = self.workdir(seed=DATA_FILES)
                with open(os.path.join(workdir, "VICTIM"), "wb") as victim:
                    victim.write(VICTIM_BYTES)
                scratch = os.path.join(workdir, SCRATCH)
                plant(scratch)
                app = self.launch([PLANKA02], cwd=workdir)
                app.wait_for(CONFIGURATION, row=2)
                app.press("S-F1")
                app.wait_for(UTILITY, row=1)
                app.press("F1")
                app.wait_for("FILE NAME TO SAVE TO: ", row=11)
                app.type("JOB")
                app.press("Enter")
                app.wait_for(BAD_NAME, row=25)
                app.press("Space")
                app.wait_for("[F6]  RETURN TO CONFIGURATION SCREEN", row=8)
                app.wait_gone(BAD_NAME)
                self.assertTrue(still_there(scratch))
                with open(os.path.join(workdir, "VICTIM"), "rb") as victim:
                    self.assertEqual(victim.read(), VICTIM_BYTES)
                self.assertFalse(os.path.exists(os.path.join(workdir, "JOB.GSC")))
                app.press("C-c")
                self.assertEqual(app.wait_exit(), 130)
                app.close()


if __name__ == "__main__":
    unittest.main()
