"""The specification round trip for real in tmux: a job sized, menu choice 2, the request
answered, PLANKA03's destination question; A (or a .GSP file written) brings PLANKA02's
configuration screen back with the configuration and the loads intact and the date and time
renewed, and no block file is left behind."""

import os
import time
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, LOADS_SCREEN, MENU, PLANKA01, PLANKA02,
                         PLANKA03, TITLE, enter_sizing, enter_three_phase_diesel_job,
                         first_diesel_model)

DESTINATION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
PROJECT = "NORTH PLANT"


@unittest.skipUnless(all(os.path.exists(p) for p in (PLANKA01, PLANKA02, PLANKA03)),
                     "PLANKA01 to PLANKA03 are not built")
class SpecificationRoundTripTest(TerminalTestCase):
    def answer(self, app, prompt, text):
        app.wait_for(prompt)
        app.type(text)
        app.press("Enter")

    def job_sized_and_specification_requested(self):
        self.temporary = self.workdir()
        self.workdir_path = self.workdir(seed=DATA_FILES)
        app = self.launch([PLANKA01], cwd=self.workdir_path, env={"TMPDIR": self.temporary})
        enter_sizing(app)
        enter_three_phase_diesel_job(app, PROJECT)
        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        for text in ("1", "1", "0.5", "A", "VALVE"):
            app.type(text)
            app.press("Enter")
        app.wait_for("VALVE", row=6)
        self.loads_row = app.row(6)
        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        self.configuration_rows = [app.row(r) for r in range(5, 21)]
        self.date_and_time = app.row(4)[45:]
        time.sleep(1.2)  # so that the renewed time differs

        app.press("F10")
        app.wait_for(MENU, row=3)
        app.type("2")
        app.press("Enter")
        self.answer(app, "DO YOU WISH TO CONTINUE (Y OR N)? ", "Y")
        self.answer(app, "WHICH OPTION DO YOU WANT SPECIFICATIONS FOR? ", "1")
        model = first_diesel_model("277/480", "3")
        if model["setModel"][3:4] != "M":
            self.answer(app, "PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS", "1")
        app.wait_for("PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS")
        self.answer(app, "ENTER SELECTION: ", "2")
        self.answer(app, "ENTER YOUR SELECTION: ", "16")
        app.wait_for(DESTINATION, row=1)
        return app

    def assert_job_is_back(self, app):
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for(PROJECT, row=4)
        self.assertEqual([app.row(r) for r in range(5, 21)], self.configuration_rows)
        self.assertNotEqual(app.row(4)[45:], self.date_and_time)
        self.assertEqual(os.listdir(self.temporary), [])
        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        self.assertEqual(app.row(6), self.loads_row)
        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        # A new sizing is needed for the options; then [End] takes the job away for good.
        app.press("End")
        enter_sizing(app)
        self.assertNotIn(PROJECT, app.text())
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_abort_at_the_destination_question_brings_the_job_back(self):
        app = self.job_sized_and_specification_requested()
        app.type("A")
        app.press("Enter")
        self.assert_job_is_back(app)
        self.assertFalse(any(n.endswith(".GSP") for n in os.listdir(self.workdir_path)))

    def test_the_specification_is_filed_and_the_job_comes_back(self):
        app = self.job_sized_and_specification_requested()
        app.type("D")
        app.press("Enter")
        self.answer(app, "ENTER FILE NAME: ", "SITE")
        self.assert_job_is_back(app)
        with open(os.path.join(self.workdir_path, "SITE.GSP"), "rb") as document:
            content = document.read()
        self.assertEqual(content.count(b"\x0c"), 6)  # six pages
        self.assertIn(b"277/480", content)


if __name__ == "__main__":
    unittest.main()
