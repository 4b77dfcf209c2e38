"""The transfer switch specification for real in tmux: [F2], switches, an accessory, the
destination question, and the .TSP file on disk; Esc on either screen writes nothing."""

import os
import unittest

from harness import TerminalTestCase, program_path

PLANKA01 = program_path("PLANKA01")
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(REPOSITORY, "tests", "unit", "transfer", "golden")
TITLE = "S  I  Z  I  N  G"
DEFINITION = "TRANSFER SWITCH SPECIFICATION"
ACCESSORIES = "ATS OPTIONAL ACCESSORY SELECTION"
QUESTION = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? "


@unittest.skipUnless(os.path.exists(PLANKA01), "PLANKA01 is not built")
class TransferSwitchTest(TerminalTestCase):
    def start(self):
        workdir = self.workdir(seed=["SETUP.INT"])
        app = self.launch([PLANKA01], cwd=workdir)
        app.wait_for(TITLE, row=3)
        app.press("F2")
        app.wait_for(DEFINITION, row=2)
        return app, workdir

    def down(self, app, times):
        for _ in range(times):
            app.press("Down")

    def test_two_switches_and_an_accessory_go_to_a_file(self):
        app, workdir = self.start()
        # Switch 1: quantity 2 and the first option of every column.
        app.type("2")
        app.press("Enter", "NPage")
        app.wait_for("QUANTITY THIS SWITCH:   ", row=17)
        # Switch 2: quantity 3, 480 V, 3 pole three phase, 4 wire, NEMA 12, 600 A.
        app.type("3")
        app.press("Enter")
        for moves in (6, 1, 2, 1):
            self.down(app, moves)
            app.press("Enter")
        self.down(app, 7)
        app.wait_for("T-466342-0600", row=15)
        app.press("NPage")
        app.wait_for("T-460221-0030", row=15)
        app.press("End")
        app.wait_for(ACCESSORIES, row=3)
        app.wait_for(" 2 T-460221-0030", row=7)
        app.wait_for(" 3 T-466342-0600", row=8)
        # Accessory 22, the inphase monitor, twice.
        self.down(app, 12)
        app.wait_for("Inphase monitor.", row=12)
        app.press("IC")
        app.wait_for("ENTER ACCESSORY QTY:", row=17)
        app.type("2")
        app.press("Enter")
        app.wait_for("ACCESSORY QTY:  2", row=17)
        app.press("End")
        app.wait_for(QUESTION, row=10)
        app.type("D")
        app.press("Enter")
        app.wait_for("ENTER FILE NAME: ", row=12)
        app.type("SITE A")
        app.press("Enter")
        app.wait_for(TITLE, row=3)
        with open(os.path.join(workdir, "SITE.TSP"), "rb") as f:
            written = f.read()
        with open(os.path.join(GOLDEN, "two_switches.TSP"), "rb") as f:
            self.assertEqual(written, f.read())
        self.assertEqual(sorted(os.listdir(workdir)), ["SETUP.INT", "SITE.TSP"])
        app.press("End")
        self.assertEqual(app.wait_exit(), 0)

    def test_an_existing_file_is_kept_when_the_overwrite_is_declined(self):
        app, workdir = self.start()
        old = os.path.join(workdir, "OLD.TSP")
        with open(old, "wb") as f:
            f.write(b"the old document\r\n")
        app.press("End")
        app.wait_for(ACCESSORIES, row=3)
        app.press("End")
        app.wait_for(QUESTION, row=10)
        app.type("d")
        app.press("Enter")
        app.wait_for("ENTER FILE NAME: ", row=12)
        app.type("OLD")
        app.press("Enter")
        app.wait_for("File already exists :: Overwrite (Y or N)? ", row=25)
        app.type("n")
        app.wait_gone("ENTER FILE NAME: ")
        app.wait_for(QUESTION, row=10)
        app.type("A")
        app.press("Enter")
        app.wait_for(TITLE, row=3)
        with open(old, "rb") as f:
            self.assertEqual(f.read(), b"the old document\r\n")
        self.assertEqual(sorted(os.listdir(workdir)), ["OLD.TSP", "SETUP.INT", "\u2265" * 3])

    def test_esc_on_the_definition_screen_writes_nothing(self):
        app, workdir = self.start()
        app.type("1")
        app.press("Enter")
        app.press("Escape")
        app.wait_for(TITLE, row=3)
        self.assertEqual(os.listdir(workdir), ["SETUP.INT"])

    def test_esc_on_the_accessory_screen_writes_nothing(self):
        app, workdir = self.start()
        app.type("1")
        app.press("Enter", "NPage")
        app.wait_for("QUANTITY THIS SWITCH:   ", row=17)
        app.press("End")
        app.wait_for(ACCESSORIES, row=3)
        app.press("Escape")
        app.wait_for(TITLE, row=3)
        self.assertEqual(os.listdir(workdir), ["SETUP.INT"])
        # A specification started again from the menu begins with no switches.
        app.press("F2")
        app.wait_for(DEFINITION, row=2)
        app.press("End")
        app.wait_for(ACCESSORIES, row=3)
        self.assertEqual(app.row(7).strip(), "")


if __name__ == "__main__":
    unittest.main()
