"""The file utility for real in tmux: a job with a project and two loads saved as JOB, [End] to
the main menu, [F1] into a fresh sizing, JOB retrieved: the configuration screen and [F8] show
the job again."""

import os
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, LOADS_SCREEN, PLANKA01, PLANKA02, TITLE,
                         enter_project, enter_sizing, load_row)

UTILITY = "FILE UTILITY"
PROJECT = "SOUTH PLANT"


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class FileUtilityTest(TerminalTestCase):
    def open_utility(self, app):
        app.press("S-F1")
        app.wait_for(UTILITY, row=1)
        app.wait_for("[F6]  RETURN TO CONFIGURATION SCREEN", row=8)

    def take_name(self, app, key, prompt, name):
        app.press(key)
        app.wait_for(prompt, row=11)
        app.type(name)
        app.press("Enter")
        app.wait_for(UTILITY, row=1)
        app.wait_gone(prompt)

    def test_a_saved_job_comes_back_in_a_new_session(self):
        workdir = self.workdir(seed=DATA_FILES)
        app = self.launch([PLANKA01], cwd=workdir)
        enter_sizing(app)

        enter_project(app, PROJECT)
        app.press("F1")
        app.type("5")
        app.press("Enter")
        app.wait_for(" 5", row=15)
        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        for text in ("1", "2", "7.5", "a", "PUMP", "2", "1", "15", "G", "FAN"):
            app.type(text)
            app.press("Enter")
        app.wait_for(load_row(2, 1, 15, "G", "FAN"), row=7)
        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        date_and_time = app.row(4)[45:]

        self.open_utility(app)
        self.take_name(app, "F1", "FILE NAME TO SAVE TO: ", "JOB")
        with open(os.path.join(workdir, "JOB.GSC"), "rb") as saved:
            lines = saved.read().split(b"\r\n")
        self.assertEqual(len(lines), 21)  # 20 lines, each ended by CR LF
        self.assertEqual(lines[0], PROJECT.ljust(30).encode())
        self.assertEqual(lines[3], b" 5 ")
        self.assertEqual(lines[9], b" 2 ")
        self.assertEqual(lines[11], b"PUMP".ljust(30))
        self.assertEqual(lines[14], b" 7.5 ")

        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.press("End")
        app.wait_for(TITLE, row=3)
        enter_sizing(app)
        self.assertNotIn(PROJECT, app.text())
        self.assertEqual(app.row(15)[28:30], " 0")

        self.open_utility(app)
        self.take_name(app, "F2", "FILE NAME TO RETRIEVE: ", "JOB")
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for(PROJECT, row=4)
        self.assertEqual(app.row(4)[45:], date_and_time)
        self.assertEqual(app.row(15)[28:30], " 5")

        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        app.wait_for(load_row(2, 1, 15, "G", "FAN"), row=7)
        self.assertEqual(app.row(6), load_row(1, 2, 7.5, "a", "PUMP"))
        self.assertEqual(app.row(8).strip(), "")

        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
