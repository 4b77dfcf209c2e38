"""The option report for real in tmux: a job with two loads in two steps sized from the main
menu, option 1 viewed, [ALT]+[P], D and a name; the .OPT file holds the report that the report
builder gives for that job (its golden file, checked against the builder by the unit tests),
with the date and time of the moment the job was started."""

import os
import re
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, LOADS_SCREEN, MENU, PLANKA01, PLANKA02, TITLE,
                          answer_disk_file, leave_from_options_menu)

LEGEND = "[ALT]+[P]-> PRINT OPTION    [Home]-> VIEW ANOTHER OPTION    [End]-> END VIEWING"
QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
GOLDEN = os.path.join(os.path.dirname(__file__), "..", "unit", "sizing_documents", "golden",
                      "shipped_two_loads.OPT")
HEADING = re.compile(rb"(      PROJECT: .{30}  DATE: )(.{10})(  TIME: )(.{9})\r\n")


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class OptionReportTest(TerminalTestCase):
    def enter(self, app, key, text):
        app.press(key)
        app.type(text)
        app.press("Enter")
        app.wait_input_read()

    def size_two_loads_in_two_steps(self, app):
        app.wait_for(TITLE, row=3)
        app.press("F1")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("[End]-> END SIZING SESSION", row=21)
        self.enter(app, "F1", "5")
        self.enter(app, "F2", "4")
        self.enter(app, "F3", "1")
        self.enter(app, "F4", "1500")
        self.enter(app, "F6", "5")
        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        for field in ("1", "2", "7.5", "a", "PUMP", "2", "1", "15", "G", "FAN"):
            app.type(field)
            app.press("Enter")
        app.wait_for("FAN", row=7)
        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        app.press("F10")
        app.wait_for(MENU, row=3)

    def view_option_one(self, app):
        app.type("1")
        app.press("Enter")
        app.wait_for("OPTION(S) ARE AVAILABLE", row=3)
        app.type("1")
        app.press("Enter")
        app.wait_for(LEGEND, row=24)

    def test_the_report_filed_from_the_viewer_is_the_report_of_the_job(self):
        workdir = self.workdir(seed=DATA_FILES)
        app = self.launch([PLANKA01], cwd=workdir)
        self.size_two_loads_in_two_steps(app)
        self.view_option_one(app)
        option_rows = app.screen()[:18]

        app.press("M-p")
        app.wait_for(QUESTION, row=19)
        self.assertEqual([r.strip() for r in app.screen()[19:24]], [""] * 5)
        answer_disk_file(app, "JOB")
        app.wait_for(LEGEND, row=24)
        app.wait_gone(QUESTION, row=19)
        self.assertEqual(app.screen()[:18], option_rows)
        self.assertEqual(app.row(19).rstrip(),
                         "I F   L O A D S   A R E   S T A R T E D   I N   S T E P S")
        self.assertEqual(app.row(21).strip(), "")

        with open(os.path.join(workdir, "JOB.OPT"), "rb") as report_file:
            report = report_file.read()
        with open(GOLDEN, "rb") as golden_file:
            golden = golden_file.read()
        headings = HEADING.findall(report)
        self.assertEqual(len(headings), 2)  # one on each page, the same on both
        self.assertEqual(headings[0], headings[1])
        date, time = headings[0][1], headings[0][3]
        self.assertRegex(date.decode(), r"^\d\d-\d\d-\d{4}$")
        self.assertRegex(time.decode(), r"^\d\d:\d\d:\d\d $")
        expected = HEADING.sub(lambda m: m.group(1) + date + m.group(3) + time + b"\r\n", golden)
        self.assertEqual(report, expected)

        app.press("End")
        app.wait_for(MENU, row=3)
        leave_from_options_menu(app)
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
