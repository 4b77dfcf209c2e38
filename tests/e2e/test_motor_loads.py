"""The motor loads entry for real in tmux: from the main menu into the sizing, [F8], two loads
typed in, [End] back to the configuration screen, and [F8] again shows them."""

import os
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, LOADS_SCREEN, PLANKA01, PLANKA02, TITLE,
                         load_row)

LEGEND = ("\u2192 RIGHT", "\u2190 LEFT", "\u2191 FLD BACK", "\u2193 FLD FWD",
          "[PgUp] LINE UP", "[PgDn] LINE DN", "[Del]", "[End]")


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class MotorLoadsTest(TerminalTestCase):
    def open_loads(self, app):
        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        app.wait_for("[End]", row=25)

    def type_line(self, app, step, quantity, horsepower, code, description):
        for text in (step, quantity, horsepower, code, description):
            app.type(text)
            app.press("Enter")

    def test_two_loads_entered_are_kept_for_the_next_visit(self):
        workdir = self.workdir(seed=DATA_FILES)
        app = self.launch([PLANKA01], cwd=workdir)
        app.wait_for(TITLE, row=3)
        app.press("F1")
        app.wait_for(CONFIGURATION, row=2)

        self.open_loads(app)
        self.assertEqual(app.row(4).rstrip(),
                         "STEP     QUANTITY    HORSEPOWER    MOTOR CODE    DESCRIPTION")
        legend = app.row(25)
        for text in LEGEND:
            self.assertIn(text, legend)
        self.assertEqual(legend.index("\u2192 RIGHT"), 1)
        self.assertEqual(legend.index("[End]"), 74)

        self.type_line(app, "1", "2", "7.5", "a", "PUMP")
        self.type_line(app, "2", "1", "15", "G", "FAN")
        app.wait_for(load_row(2, 1, 15, "G", "FAN"), row=7)
        self.assertEqual(app.row(6), load_row(1, 2, 7.5, "a", "PUMP"))

        app.press("End")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("F8-> ENTER MOTOR LOADS", row=15)
        self.assertNotIn(LOADS_SCREEN, app.text())

        self.open_loads(app)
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
