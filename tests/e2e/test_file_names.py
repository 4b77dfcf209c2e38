"""File names typed on the screen are text of this system: in the UTF-8 terminal a name typed as
"café" is saved as the UTF-8 file name café.GSC, the listing shows it as typed, names without a
form in the PC character set show "?", and the scratch file of the name check is not listed."""

import os
import unittest

from harness import TerminalTestCase
from sizing_steps import CONFIGURATION, DATA_FILES, PLANKA02

UTILITY = "FILE UTILITY"
SCRATCH = "\u2265" * 3


@unittest.skipUnless(os.path.exists(PLANKA02), "PLANKA02 is not built")
class FileNamesTest(TerminalTestCase):
    def test_a_typed_name_is_saved_in_utf8_and_listed_as_typed(self):
        workdir = self.workdir(seed=DATA_FILES)
        for name in (SCRATCH, "\u65e5\u672c.GSC"):  # a scratch file left over, and a Japanese name
            open(os.path.join(workdir, name), "w").close()
        app = self.launch([PLANKA02], cwd=workdir)
        app.wait_for(CONFIGURATION, row=2)
        app.press("S-F1")
        app.wait_for(UTILITY, row=1)
        app.press("F1")
        app.wait_for("FILE NAME TO SAVE TO: ", row=11)
        app.type("caf\u00e9")
        app.wait_for("caf\u00e9", row=11)
        app.press("Enter")
        app.wait_gone("FILE NAME TO SAVE TO: ")
        self.assertTrue(os.path.isfile(os.path.join(workdir, "caf\u00e9.GSC")))

        app.press("F4")
        app.wait_for("DRIVE DESIGNATOR ? ", row=12)
        app.press("Enter")
        app.wait_for("Press any key to continue")
        listing = app.row(13) + app.row(14)  # sorted by the bytes on disk: capitals first
        self.assertIn("caf\u00e9.GSC", listing)
        self.assertIn("??.GSC", listing)
        self.assertIn("MODEL.BIN", listing)
        self.assertEqual([app.row(13).rstrip(), app.row(14).rstrip()],
                         ["MODEL.BIN       MODELDAT.DAT    RUNKW.BIN       SETUP.INT",
                          "caf\u00e9.GSC        ??.GSC"])
        self.assertNotIn(SCRATCH, app.text())
        app.press("Space")
        app.wait_for("[F6]  RETURN TO CONFIGURATION SCREEN", row=8)
        app.press("C-c")
        self.assertEqual(app.wait_exit(), 130)


if __name__ == "__main__":
    unittest.main()
