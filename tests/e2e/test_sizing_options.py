"""Sizing for real in tmux: from the main menu into PLANKA02, the three required choices
entered, [F10] to the options menu and the option viewer with the figures of the shipped model
data, and back to the configuration screen; [F10] with a choice missing shows its message."""

import os
import unittest

from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, MENU, PLANKA01, PLANKA02, TITLE,
                         enter_sizing, first_diesel_model)


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class SizingOptionsTest(TerminalTestCase):
    def open_sizing(self):
        app = self.launch([PLANKA01], cwd=self.workdir(seed=DATA_FILES))
        enter_sizing(app)
        return app

    def choose(self, app, key, digit, row):
        app.press(key)
        app.type(digit)
        app.press("Enter")
        app.wait_for(" " + digit, row=row)

    def test_sizing_to_the_viewer_and_back(self):
        model = first_diesel_model("277/480", "3")
        app = self.open_sizing()
        self.choose(app, "F1", "5", 15)
        self.choose(app, "F2", "4", 16)
        self.choose(app, "F3", "1", 17)
        app.press("F10")
        app.wait_for(MENU, row=3)
        app.type("1")
        app.press("Enter")
        app.wait_for("ENTER OPTION    1 OPTION(S) ARE AVAILABLE", row=3)
        app.type("1")
        app.press("Enter")
        app.wait_for("[End]-> END VIEWING", row=24)

        rated_kw = float(model["kwDiesel"])
        starting_kva = 5 * float(model["startKvaAt35"]) / 7  # 25 % of the 35 % figure
        cooling = "AIR COOLED   " if model["setModel"][3:4] == "M" else "LIQUID COOLED"
        self.assertEqual(app.row(3)[:16], "O P T I O N:   1")
        self.assertEqual(app.row(5)[51:], model["setModel"].ljust(8) + cooling + " " * 8)
        self.assertEqual(app.row(6)[51:55], model["frame"])
        self.assertEqual(app.row(7)[51:74], "277/480 VOLTS   3 PHASE")
        self.assertEqual(app.row(8)[51:62], "DIESEL     ")
        self.assertEqual(app.row(11)[51:59], "%8.1f" % rated_kw)
        self.assertEqual(app.row(12)[51:59], "%8.1f" % rated_kw)  # no derating at 0 ft, 0 F
        self.assertEqual(app.row(13)[51:59], "     0 %")
        self.assertEqual(app.row(14)[51:59], "%8.1f" % (rated_kw / 0.8))
        self.assertEqual(app.row(15)[24:39], "25% VOLTAGE DIP")
        self.assertEqual(app.row(15)[51:59], "%8.1f" % starting_kva)
        self.assertEqual(app.row(16)[51:59], "     0.8")
        self.assertEqual(app.row(19).rstrip(),
                         "WITH ALL LOADS STARTING   A T   T H E   S A M E   T I M E")
        self.assertEqual(app.row(20).rstrip(), "ACTUAL VOLTAGE DIP IS  0.0 %")

        app.press("End")
        app.wait_for(MENU, row=3)
        app.type("3")
        app.press("Enter")
        app.wait_for(CONFIGURATION, row=2)
        self.assertEqual(app.row(15)[28:30], " 5")
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_a_missing_choice_is_reported(self):
        app = self.open_sizing()
        self.choose(app, "F1", "5", 15)
        app.press("F10")
        app.wait_for("A REQUIRED ENTRY HAS NOT BEEN MADE :: Press any key to continue", row=25)
        app.press("Space")
        app.wait_gone("A REQUIRED ENTRY", row=25)
        self.assertEqual(app.row(2)[28:51], CONFIGURATION)
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
