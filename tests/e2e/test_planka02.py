"""PLANKA02 for real in tmux: started from the main menu, a value entered on the configuration
screen, and [End] back to the main menu, which starts the sizing afresh."""

import datetime
import os
import shutil
import unittest

from harness import TerminalTestCase, data_path
from sizing_steps import CONFIGURATION, DATA_FILES, PLANKA01, PLANKA02, TITLE


def dates_around_now():
    """Today's date as the programs write it (TZ is UTC), and tomorrow's, in case the test runs
    across midnight."""
    now = datetime.datetime.now(datetime.timezone.utc)
    return {d.strftime("%m-%d-%Y") for d in (now, now + datetime.timedelta(minutes=1))}


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class Planka02Test(TerminalTestCase):
    def open_sizing(self, app):
        app.press("F1")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("[End]-> END SIZING SESSION", row=21)

    def test_sizing_from_the_menu_and_back_starts_afresh(self):
        workdir = self.workdir(seed=DATA_FILES)
        app = self.launch([PLANKA01], cwd=workdir)
        app.wait_for(TITLE, row=3)
        self.open_sizing(app)
        self.assertIn(app.row(4)[51:61], dates_around_now())
        self.assertEqual(app.row(18)[28:34], "     0")

        app.press("F4")
        app.type("1200")
        app.press("Enter")
        app.wait_for("  1200", row=18)
        self.assertEqual(app.row(18)[:34], "F4-> ALTITUDE  (in feet)....  1200")

        app.press("End")
        app.wait_for(TITLE, row=3)
        app.wait_for("[End]-> QUIT", row=23)

        self.open_sizing(app)
        self.assertEqual(app.row(18)[28:34], "     0")
        self.assertEqual(app.row(4)[8:40].strip(), "")
        self.assertIn(app.row(4)[51:61], dates_around_now())
        app.press("End")
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_missing_model_text_is_asked_for_and_read_once_back(self):
        workdir = self.workdir(seed=["SETUP.INT", "MODEL.BIN", "RUNKW.BIN"])
        app = self.launch([PLANKA02], cwd=workdir)
        app.wait_for("File not found :: Press a key to continue", row=25)
        self.assertEqual(app.row(12)[29:51], "P L E A S E    W A I T")
        self.assertTrue(app.cells(12)[29].blink)
        app.press("Space")
        app.wait_for("PUT DISKETTE WITH PROGRAMS IN DEFAULT DRIVE :: Press a key to continue",
                     row=25)
        shutil.copy(data_path("MODELDAT.DAT"), workdir)
        app.press("Space")
        app.wait_for(CONFIGURATION, row=2)
        self.assertEqual(app.row(25).strip(), "")
        app.press("End")
        # [End] hands over to the PLANKA01 beside it in the build.
        app.wait_for(TITLE, row=3)
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
