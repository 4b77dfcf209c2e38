"""Configuration files the screens could never have written, retrieved for real in tmux: one with
a negative horsepower is a damaged file and the job on the screen stays; one whose project holds
escape sequences comes in with blanks for the escapes, and the option report filed from it holds
no escape byte."""

import os
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, MENU, PLANKA01, PLANKA02, answer_disk_file,
                          enter_project, enter_sizing, start_retrieving)

UTILITY = "FILE UTILITY"
DAMAGED = "Damaged configuration file :: Press a key to continue"
LEGEND = "[ALT]+[P]-> PRINT OPTION    [Home]-> VIEW ANOTHER OPTION    [End]-> END VIEWING"
QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "


def configuration_file(project, horsepower):
    """A whole file of one load: 277/480 volts 3 phase, 20 % dip, diesel."""
    lines = [project, "12-22-2026", "10:30:00", " 5 ", " 3 ", " 1 ", " 0 ", " 0 ", " 0 ", " 1 ",
             "G", "FAN".ljust(30), " 1 ", " 1 ", horsepower]
    return b"".join(line.encode("latin-1") + b"\r\n" for line in lines)


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class HostileValuesTest(TerminalTestCase):
    def retrieve(self, app, name):
        start_retrieving(app, name)

    def seeded(self, name, content):
        workdir = self.workdir(seed=DATA_FILES)
        with open(os.path.join(workdir, name), "wb") as f:
            f.write(content)
        return workdir

    def test_a_negative_horsepower_is_a_damaged_file_and_the_job_stays(self):
        workdir = self.seeded("ODD.GSC", configuration_file("ODD JOB", "-7.5 "))
        app = self.launch([PLANKA01], cwd=workdir)
        enter_sizing(app)
        enter_project(app, "SOUTH PLANT")

        self.retrieve(app, "ODD")
        app.wait_for(DAMAGED, row=25)
        app.press("Space")
        app.wait_gone(DAMAGED, row=25)
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("SOUTH PLANT", row=4)
        self.assertNotIn("ODD JOB", app.text())
        self.assertEqual(app.row(15)[28:30], " 0")  # the volts and phase of the file not taken

    def test_escapes_in_the_project_come_in_as_blanks_and_never_reach_the_report(self):
        project = "HARBOR\x1b[2J VIEW\x1b[0m"
        workdir = self.seeded("ESC.GSC", configuration_file(project, " 10 "))
        app = self.launch([PLANKA01], cwd=workdir)
        enter_sizing(app)
        self.retrieve(app, "ESC")
        app.wait_for(UTILITY, row=1)
        app.wait_gone("FILE NAME TO RETRIEVE: ")
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("HARBOR [2J VIEW [0m", row=4)

        app.press("F10")
        app.wait_for(MENU, row=3)
        app.type("1")
        app.press("Enter")
        app.wait_for("OPTION(S) ARE AVAILABLE", row=3)
        app.type("1")
        app.press("Enter")
        app.wait_for(LEGEND, row=24)
        app.press("M-p")
        app.wait_for(QUESTION, row=19)
        answer_disk_file(app, "ESC")
        app.wait_gone(QUESTION, row=19)
        app.wait_for(LEGEND, row=24)

        with open(os.path.join(workdir, "ESC.OPT"), "rb") as report_file:
            report = report_file.read()
        self.assertIn(b"PROJECT: HARBOR [2J VIEW [0m", report)
        self.assertNotIn(b"\x1b", report)
        controls = {b for b in report if b < 32 or b == 127} - {13, 10, 12}
        self.assertEqual(controls, set())


if __name__ == "__main__":
    unittest.main()
