"""The documents of `planka` against the documents of the real programs in tmux, byte for byte:
each sample job retrieved in the file utility and sized with [F10], an option viewed and its
report filed with [ALT]+[P] (.OPT), the specification of options requested and filed through
PLANKA03 (.GSP); and transfer switch specifications filed from PLANKA01 (.TSP). The same
documents from `planka report`, `planka spec` and `planka tsp` must be the same bytes.

The sample jobs: a single-phase house on LP gas (air- and liquid-cooled options), a three-phase
diesel pump station (liquid-cooled options: the cooling and day tank questions) and a hospital
wing with 18 loads (its first option above 85 %)."""

import os
import shutil
import unittest

from cli_support import example_path, planka_path, run_planka
from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, MENU, PLANKA01, PLANKA02, PLANKA03, TITLE,
                         enter_sizing)

UTILITY = "FILE UTILITY"
LEGEND = "[ALT]+[P]-> PRINT OPTION    [Home]-> VIEW ANOTHER OPTION    [End]-> END VIEWING"
DESTINATION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "
DEFINITION = "TRANSFER SWITCH SPECIFICATION"
ACCESSORIES = "ATS OPTIONAL ACCESSORY SELECTION"

# The codes of each column of a part number, in the order of the definition screen's options.
SWITCH_CODES = [
    ["60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "71", "73"],  # voltage
    ["2", "3", "4", "5"],  # poles
    ["2", "3", "4"],  # wires
    ["1", "2", "3"],  # enclosure
    ["0030", "0070", "0104", "0150", "0220", "0260", "0400", "0600", "0800", "1000", "1200",
     "1600", "2000", "2500", "3000", "4000"],  # amperes
]
SWITCH_CODE_PLACES = [(3, 5), (5, 6), (6, 7), (7, 8), (9, 13)]
# A telephone number of the installation settings, which the option report prints: the
# programs and planka must take it from the same place.
SETTINGS = {"PLANKA_APPLICATIONS_PHONE": "(555) 010-7788"}

# Per job: the option whose report is filed, and the specifications requested as
# (option, cooling, governor, day tank), None where the request does not ask.
JOBS = {
    "HOUSE": {"report": 2, "specs": [(1, None, "2", None), (3, "2", "1", None)]},
    "PUMPSTN": {"report": 7, "specs": [(2, "3", "1", "7.5")]},
    "HOSPITAL": {"report": 1, "specs": [(1, "1", "2", "16")]},
}
# The request takes a fraction and the document rounds it (7.5 is choice 8, 150 gallons); the
# command line takes no fraction, and the same document is asked for by its capacity.
COMMAND_LINE_DAY_TANK = {"7.5": "150gal"}


@unittest.skipUnless(all(os.path.exists(p) for p in (PLANKA01, PLANKA02, PLANKA03,
                                                      planka_path())),
                     "PLANKA01 to PLANKA03 and planka are not built")
class CommandLineDocumentsTest(TerminalTestCase):
    def answer(self, app, prompt, text, row=None):
        app.wait_for(prompt, row=row)
        app.type(text)
        app.press("Enter")

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def assertSameAsPlanka(self, filed, *args, cwd, env=None):
        result = run_planka(*args, cwd=cwd, env=env)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(result.stdout, self.read(filed), args)

    def retrieve_and_size(self, app, job):
        app.press("S-F1")
        app.wait_for(UTILITY, row=1)
        app.press("F2")
        self.answer(app, "FILE NAME TO RETRIEVE: ", job, row=11)
        app.wait_gone("FILE NAME TO RETRIEVE: ")
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.press("F10")
        app.wait_for(MENU, row=3)

    def file_report(self, app, option, name):
        app.type("1")
        app.press("Enter")
        app.wait_for("OPTION(S) ARE AVAILABLE", row=3)
        app.type(str(option))
        app.press("Enter")
        app.wait_for(LEGEND, row=24)
        app.press("M-p")
        self.answer(app, DESTINATION, "D", row=19)
        self.answer(app, "ENTER FILE NAME: ", name)
        app.wait_gone(DESTINATION)
        app.wait_for(LEGEND, row=24)
        app.press("End")
        app.wait_for(MENU, row=3)

    def file_specification(self, app, option, cooling, governor, day_tank, name):
        app.type("2")
        app.press("Enter")
        self.answer(app, "DO YOU WISH TO CONTINUE (Y OR N)? ", "Y")
        self.answer(app, "WHICH OPTION DO YOU WANT SPECIFICATIONS FOR? ", str(option))
        if cooling is not None:
            app.wait_for("PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS")
            self.answer(app, "ENTER SELECTION: ", cooling)
        app.wait_for("PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS")
        app.wait_until(lambda a: a.text().count("ENTER SELECTION: ") == (2 if cooling else 1),
                       "the governor prompt")
        app.type(governor)
        app.press("Enter")
        if day_tank is not None:
            self.answer(app, "ENTER YOUR SELECTION: ", day_tank)
        self.answer(app, DESTINATION, "D", row=1)
        self.answer(app, "ENTER FILE NAME: ", name)
        app.wait_for(CONFIGURATION, row=2)  # back in PLANKA02 with the job

    def test_reports_and_specifications_of_the_sample_jobs(self):
        for job, plan in JOBS.items():
            with self.subTest(job=job):
                workdir = self.workdir(seed=DATA_FILES)
                shutil.copy(example_path(job + ".GSC"), workdir)
                app = self.launch([PLANKA01], cwd=workdir, env=SETTINGS)
                enter_sizing(app)
                self.retrieve_and_size(app, job)
                self.file_report(app, plan["report"], "R")
                app.type("3")
                app.press("Enter")
                app.wait_for(CONFIGURATION, row=2)
                for number, (option, cooling, governor, day_tank) in enumerate(plan["specs"]):
                    app.press("F10")
                    app.wait_for(MENU, row=3)
                    self.file_specification(app, option, cooling, governor, day_tank,
                                            "S%d" % number)
                app.press("End")
                app.wait_for(TITLE, row=3)
                app.press("End")
                self.assertEqual(app.wait_exit(), 0)
                app.close()

                gsc = job + ".GSC"
                report = os.path.join(workdir, "R.OPT")
                self.assertIn(SETTINGS["PLANKA_APPLICATIONS_PHONE"].encode(), self.read(report))
                self.assertSameAsPlanka(report, "report", gsc, "--option", str(plan["report"]),
                                        cwd=workdir, env=SETTINGS)
                for number, (option, cooling, governor, day_tank) in enumerate(plan["specs"]):
                    args = ["spec", gsc, "--option", str(option), "--governor", governor]
                    if cooling is not None:
                        args += ["--cooling", cooling]
                    if day_tank is not None:
                        args += ["--day-tank", COMMAND_LINE_DAY_TANK.get(day_tank, day_tank)]
                    self.assertSameAsPlanka(os.path.join(workdir, "S%d.GSP" % number), *args,
                                            cwd=workdir)

    def define_switch(self, app, part, quantity):
        app.wait_for("QUANTITY THIS SWITCH:   ", row=17)
        app.type(str(quantity))
        app.press("Enter")
        for column, (start, end) in enumerate(SWITCH_CODE_PLACES):
            for _ in range(SWITCH_CODES[column].index(part[start:end])):
                app.press("Down")
            if column < len(SWITCH_CODE_PLACES) - 1:
                app.press("Enter")
        app.wait_for(part, row=15)
        app.press("NPage")
        app.wait_for("T-460221-0030", row=15)

    def test_transfer_switch_specifications(self):
        cases = [
            ([("T-464342-0400", 2)], []),
            # The second switch has the overlapping neutral (poles code 5), which changes the
            # wording of its entry.
            ([("T-466342-0600", 1), ("T-468543-1200", 3), ("T-464342-0400", 9)],
             [(12, 1), (15, 2), (23, 4)]),
        ]
        for switches, accessories in cases:
            with self.subTest(switches=switches, accessories=accessories):
                workdir = self.workdir(seed=["SETUP.INT"])
                app = self.launch([PLANKA01], cwd=workdir)
                app.wait_for(TITLE, row=3)
                app.press("F2")
                app.wait_for(DEFINITION, row=2)
                for part, quantity in switches:
                    self.define_switch(app, part, quantity)
                app.press("End")
                app.wait_for(ACCESSORIES, row=3)
                current = 10
                for accessory, quantity in accessories:
                    for _ in range(accessory - current):
                        app.press("Down")
                    current = accessory
                    app.press("IC")
                    self.answer(app, "ENTER ACCESSORY QTY:", str(quantity), row=17)
                    app.wait_for("ACCESSORY QTY: %2d" % quantity, row=17)
                app.press("End")
                self.answer(app, DESTINATION, "D", row=10)
                self.answer(app, "ENTER FILE NAME: ", "SITE", row=12)
                app.wait_for(TITLE, row=3)
                app.press("End")
                self.assertEqual(app.wait_exit(), 0)
                app.close()

                args = ["tsp"]
                for part, quantity in switches:
                    args += ["--switch", "%s:%d" % (part, quantity)]
                for accessory, quantity in accessories:
                    args += ["--accessory", "%d:%d" % (accessory, quantity)]
                self.assertSameAsPlanka(os.path.join(workdir, "SITE.TSP"), *args, cwd=workdir)


if __name__ == "__main__":
    unittest.main()
