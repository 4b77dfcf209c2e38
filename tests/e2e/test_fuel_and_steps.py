"""The fuel and load step figures of planka size and report --pdf: the engine data files read
from the data folder (a mismatched or malformed one refused with its line and reason, one that
is missing is no data), and the figures of every option in text, JSON, CSV and the PDF's fourth
page."""

import csv
import io
import json
import os
import shutil
import subprocess
import unittest

from cli_support import CommandLineTestCase, example_path
from harness import data_dir

MODEL_FILES = ("MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN")
ENGINE_FILES = ("fuel_rates.csv", "load_acceptance.csv")


def page_text(path, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), path, "-"],
                          capture_output=True, text=True, check=True).stdout


class EngineDataFolderTest(CommandLineTestCase):
    def folder(self, engine_files=ENGINE_FILES):
        work = self.workdir(seed=MODEL_FILES + tuple(engine_files))
        shutil.copy(example_path("PUMPSTN.GSC"), work)
        return work

    def test_a_file_of_another_range_or_a_malformed_one_is_refused_with_its_line(self):
        with open(os.path.join(data_dir(), "fuel_rates.csv")) as f:
            rates = f.read().splitlines()
        with open(os.path.join(data_dir(), "load_acceptance.csv")) as f:
            acceptance = f.read().splitlines()
        cases = [
            ("fuel_rates.csv", rates[:3] + ["99ZZKA,diesel,1,2,3,4,gal/h"] + rates[3:],
             "fuel_rates.csv: line 4: set model 99ZZKA is not in the range of the model data "
             "(MODELDAT.DAT)"),
            ("fuel_rates.csv", rates[:1] + ["15DKA,diesel,1,2,3,4,ft3/h"],
             "fuel_rates.csv: line 2: the unit of diesel is gal/h, not \"ft3/h\""),
            ("load_acceptance.csv", acceptance[:2] + ["15DKA,diesel,natural,120"],
             "load_acceptance.csv: line 3: g2StepPercent must be above 0 and at most 100"),
        ]
        for name, lines, message in cases:
            with self.subTest(name=name, message=message):
                work = self.folder()
                with open(os.path.join(work, name), "w") as f:
                    f.write("\n".join(lines) + "\n")
                for cwd, data in ((work, []), (self.workdir(), ["--data", work])):
                    result = self.planka("size", os.path.join(work, "PUMPSTN.GSC"), *data,
                                         cwd=cwd)
                    self.assertFailsWith(result, 1, message)
                    self.assertTrue(result.stderr.decode().startswith(
                        (work + "/" if data else "") + name), result.stderr)

    def test_a_folder_without_the_files_has_no_data_and_the_same_options(self):
        shipped = json.loads(self.planka("size", example_path("PUMPSTN.GSC"), "--format", "json")
                             .stdout)["jobs"][0]
        work = self.folder(engine_files=())
        result = self.planka("size", "PUMPSTN.GSC", "--format", "json", cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        bare = json.loads(result.stdout)["jobs"][0]
        self.assertEqual([o["setModel"] for o in bare["options"]],
                         [o["setModel"] for o in shipped["options"]])
        for option in bare["options"]:
            self.assertIsNone(option["fuelPerHour"])
            self.assertIsNone(option["loadAcceptancePercent"])
            self.assertEqual(option["fuelUnit"], "gal/h")
        for option in shipped["options"]:
            self.assertGreater(option["fuelPerHour"], 0)
            self.assertGreater(option["loadAcceptancePercent"], 0)
        text = self.planka("size", "PUMPSTN.GSC", cwd=work).stdout.decode()
        self.assertIn("% OF RATED KW: NO DATA\n", text)
        self.assertIn(", G2 ACCEPTANCE: NO DATA\n", text)
        rows = list(csv.DictReader(io.StringIO(
            self.planka("size", "PUMPSTN.GSC", "--format", "csv", cwd=work).stdout.decode(),
            newline="")))
        self.assertEqual({r["fuelPerHour"] for r in rows}, {""})
        self.assertEqual({r["loadAcceptancePercent"] for r in rows}, {""})


if __name__ == "__main__":
    unittest.main()
