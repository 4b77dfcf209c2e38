"""Job files for real: the sample jobs as .GSC, TOML and JSON size alike and convert back to the
same bytes; files that are no job are refused as such; a fault in a job file is named with its
line and exit status 2; and the surgical wing, which uses every extension, written as a .GSC with
--drop-extensions (each item named) and retrieved by PLANKA02 in tmux like a job it saved."""

import os
import shutil
import unittest

from cli_support import CommandLineTestCase, example_path, run_planka
from harness import TerminalTestCase
from sizing_steps import (CONFIGURATION, DATA_FILES, LOADS_SCREEN, PLANKA01, PLANKA02,
                          enter_sizing, load_row, start_retrieving)

SAMPLES = ["HOUSE", "PUMPSTN", "HOSPITAL"]
WING_DROPPED = [
    "load 1 (line 17): kind = \"ups\"", "load 1 (line 17): rectifier",
    "load 3 (line 32): start", "load 3 (line 32): current-limit",
    "load 4 (line 41): start", "load 4 (line 41): rectifier",
    "load 5 (line 50): start", "load 5 (line 50): sizing-factor",
    "load 6 (line 59): start", "load 6 (line 59): tap",
    "load 7 (line 68): start", "load 8 (line 76): start",
    "load 9 (line 84): start", "load 9 (line 84): tap",
    "load 10 (line 93): starting-pf", "tank", "class", "frequency"]


class JobFileCommandTest(CommandLineTestCase):
    def setUp(self):
        super().setUp()
        self.dir = self.workdir()
        for name in os.listdir(os.path.dirname(example_path("HOUSE.GSC"))):
            shutil.copy(example_path(name), self.dir)

    def run_in(self, *args):
        return run_planka(*args, cwd=self.dir)

    def read(self, name):
        with open(os.path.join(self.dir, name), "rb") as f:
            return f.read()

    def test_the_samples_convert_back_to_their_bytes_and_size_alike(self):
        for sample in SAMPLES:
            with self.subTest(sample):
                gsc = sample + ".GSC"
                for form in ("toml", "json"):
                    converted = "CONVERTED." + form
                    result = self.run_in("job", gsc, "-o", converted, "--force")
                    self.assertEqual((result.status, result.stdout, result.stderr), (0, b"", b""))
                    back = self.run_in("job", converted, "--format", "gsc")
                    self.assertEqual(back.stdout, self.read(gsc))
                    # Named as a .GSC, the content still tells the form.
                    os.rename(os.path.join(self.dir, converted), os.path.join(self.dir, "X.GSC"))
                    for args in (["size"], ["size", "--format", "json"],
                                 ["report", "--option", "1"]):
                        one = self.run_in(args[0], gsc, *args[1:])
                        other = self.run_in(args[0], "X.GSC", *args[1:])
                        self.assertEqual(other.status, 0, other.stderr)
                        self.assertEqual(other.stdout.replace(b"X.GSC", gsc.encode()), one.stdout)
                # The shipped TOML sample is the same job.
                self.assertEqual(self.run_in("job", sample + ".toml", "--format", "gsc").stdout,
                                 self.read(gsc))

    def test_files_that_are_no_job_are_refused_as_such(self):
        with open(os.path.join(self.dir, "notes.txt"), "w") as f:
            f.write("Call the utility about the transfer switch.\n")
        result = self.run_in("size", "/etc/passwd", "notes.txt", "HOUSE.GSC")
        self.assertEqual(result.status, 1)
        self.assertEqual(result.stderr.decode().splitlines(), [
            "/etc/passwd: not a job file (neither a saved configuration nor a TOML or JSON job)",
            "notes.txt: not a job file (neither a saved configuration nor a TOML or JSON job)"])
        # The good job beside them is sized as it is alone, every byte of it.
        self.assertTrue(result.stdout.startswith(b"HOUSE.GSC\n"))
        self.assertEqual(result.stdout, self.run_in("size", "HOUSE.GSC").stdout)

    def test_a_fault_in_a_job_file_is_named_with_its_line(self):
        with open(os.path.join(self.dir, "TYPO.toml"), "w") as f:
            f.write(open(example_path("SURGWING.toml")).read().replace(
                "current-limit = 3", "curent-limit = 3"))
        for verb in (["size"], ["report", "--option", "1"], ["job"]):
            with self.subTest(verb[0]):
                result = self.run_in(verb[0], "TYPO.toml", *verb[1:])
                self.assertEqual((result.status, result.stdout), (2, b""))
                self.assertEqual(result.stderr.decode(),
                                 "TYPO.toml: line 39: unknown key \"curent-limit\" (did you mean "
                                 "\"current-limit\"?)\n")

    def test_extensions_are_refused_in_a_gsc_unless_dropped(self):
        result = self.run_in("job", "SURGWING.toml", "-o", "WING.GSC")
        self.assertEqual((result.status, result.stdout), (2, b""))
        self.assertEqual(result.stderr.decode(),
                         "SURGWING.toml: load 1 (line 17): kind = \"ups\": a .GSC cannot hold it "
                         "(--drop-extensions leaves out every extension)\n")
        self.assertFalse(os.path.exists(os.path.join(self.dir, "WING.GSC")))


@unittest.skipUnless(os.path.exists(PLANKA01) and os.path.exists(PLANKA02),
                     "PLANKA01 and PLANKA02 are not built")
class DroppedExtensionsRetrievedTest(TerminalTestCase):
    def test_the_wing_without_its_extensions_is_retrieved_by_planka02(self):
        workdir = self.workdir(seed=DATA_FILES)
        shutil.copy(example_path("SURGWING.toml"), workdir)
        result = run_planka("job", "SURGWING.toml", "--drop-extensions", "-o", "WING.GSC",
                            cwd=workdir)
        self.assertEqual((result.status, result.stdout), (0, b""))
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["SURGWING.toml: dropped " + item for item in WING_DROPPED])

        app = self.launch([PLANKA01], cwd=workdir)
        enter_sizing(app)
        start_retrieving(app, "WING")
        app.wait_for("[F6]  RETURN TO CONFIGURATION SCREEN", row=8)
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("MERCY GENERAL SURGICAL WING", row=4)
        self.assertEqual(app.row(15)[28:30], " 5")   # 277/480 V, 3 phase
        self.assertEqual(app.row(16)[28:30], " 2")   # 15 % dip
        self.assertEqual(app.row(17)[28:30], " 1")   # diesel
        self.assertEqual(app.row(18)[28:34], "  1000")

        app.press("F8")
        app.wait_for(LOADS_SCREEN, row=2)
        app.wait_for(load_row(1, 1, 80, "@", "OPERATING ROOM UPS (KW IN)"), row=6)
        self.assertEqual(app.row(8), load_row(2, 2, 60, "G", "CHILLER COMPRESSORS"))
        self.assertEqual(app.row(11), load_row(4, 1, 100, "G", "FIRE PUMP"))
        self.assertEqual(app.row(15), load_row(6, 1, 25, "@", "STERILIZERS (KW)"))
        self.assertEqual(app.row(16).strip(), "")


if __name__ == "__main__":
    unittest.main()
