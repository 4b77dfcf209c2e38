"""The planka command without a terminal: help, version, the model range in each format, and
where the model data is taken from."""

import csv
import io
import json
import os
import shutil
import subprocess
import unittest

from cli_support import CommandLineTestCase, planka_path
from harness import data_dir

MODEL_FILES = ("MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN")


class HelpAndVersionTest(CommandLineTestCase):
    def test_help_and_version_need_no_data_and_no_terminal(self):
        empty = self.workdir()
        for args in (["--help"], ["models", "--help"], ["--version"]):
            with self.subTest(args=args):
                result = self.planka(*args, cwd=empty)
                self.assertEqual(result.status, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout)
        self.assertEqual(self.planka("--version", cwd=empty).stdout, b"planka 1.0.0\n")
        self.assertTrue(self.planka("--help", cwd=empty).stdout.startswith(
            b"planka: the generator set sizing and its documents from the command line"))
        self.assertEqual(self.planka("models", "--help", cwd=empty).stdout.splitlines()[:2],
                         [b"List the generator range as the sizing sees it",
                          b"Usage: planka models [OPTIONS]"])

    def test_usage_errors(self):
        for args, words in ((["models", "--format", "xml"], "--format"),
                            (["frobnicate"], "frobnicate"),
                            # planka alone starts the system (test_install); start takes one
                            # folder at most.
                            (["start", "one", "two"], "two")):
            with self.subTest(args=args):
                self.assertFailsWith(self.planka(*args), 2, words)


class ModelsTest(CommandLineTestCase):
    def test_formats_agree_on_every_model(self):
        rows = list(csv.DictReader(io.StringIO(self.planka("models", "--format", "csv")
                                               .stdout.decode())))
        models = json.loads(self.planka("models", "--format", "json").stdout)["models"]
        text = self.planka("models").stdout.decode().splitlines()
        self.assertEqual(len(rows), 167)
        self.assertEqual(len(models), 167)
        self.assertEqual(len(text), 1 + 167)
        for row, model, line in zip(rows, models, text[1:]):
            self.assertEqual(row["setModel"], model["setModel"])
            self.assertIn(model["setModel"], line)
            self.assertEqual(line.split()[:4],
                             [row["row"], row["frame"], row["setModel"], row["voltage"]])
            for key, value in model.items():
                if isinstance(value, float):
                    self.assertEqual(float(row[key]), value, key)
                elif isinstance(value, str):
                    self.assertEqual(row[key], value, key)
                else:
                    self.assertEqual(int(row[key]), value, key)

    def test_the_range_is_the_shipped_source(self):
        # The shipped range source has the same rows in the same order.
        source = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
            os.path.abspath(__file__)))), "data", "generator_range.csv")
        with open(source, newline="") as f:
            expected = list(csv.DictReader(f))
        rows = list(csv.DictReader(io.StringIO(self.planka("models", "--format", "csv")
                                               .stdout.decode())))
        self.assertEqual([r["setModel"] for r in rows], [r["setModel"] for r in expected])
        self.assertEqual([float(r["kwDiesel"]) for r in rows],
                         [float(r["kwDiesel"]) for r in expected])

    def test_data_from_option_then_current_directory_then_shipped(self):
        # A copy of the data whose first model has the gasoline kW of the second tells which
        # data was read. MODEL.BIN: a 7-byte header, then 168 rows of each column in turn.
        altered = self.workdir(seed=MODEL_FILES)
        path = os.path.join(altered, "MODEL.BIN")
        with open(path, "rb") as f:
            image = bytearray(f.read())
        gasoline_of_row = lambda row: 7 + 4 * (2 * 168 + row)
        image[gasoline_of_row(1):gasoline_of_row(1) + 4] = \
            image[gasoline_of_row(2):gasoline_of_row(2) + 4]
        with open(path, "wb") as f:
            f.write(image)

        def first_gasoline_kw(*args, cwd=None):
            result = self.planka("models", "--format", "json", *args, cwd=cwd)
            self.assertEqual(result.status, 0, result.stderr)
            return json.loads(result.stdout)["models"][0]["kwGasoline"]

        self.assertEqual(first_gasoline_kw(), 12)
        self.assertEqual(first_gasoline_kw("--data", altered), 15)
        self.assertEqual(first_gasoline_kw(cwd=altered), 15)
        # --data wins over the current directory.
        self.assertEqual(first_gasoline_kw("--data", data_dir(), cwd=altered), 12)

    def test_model_texts_are_written_as_utf8_in_every_format(self):
        # A frame name with a character of the PC's own set (0x8E, "Ä") in the first model.
        altered = self.workdir(seed=MODEL_FILES)
        path = os.path.join(altered, "MODELDAT.DAT")
        with open(path, "rb") as f:
            text = f.read()
        with open(path, "wb") as f:
            f.write(text.replace(b'"A132"', b'"\x8e132"', 1))
        as_json = json.loads(self.planka("models", "--format", "json", "--data", altered).stdout)
        self.assertEqual(as_json["models"][0]["frame"], "\u00c4132")
        as_csv = self.planka("models", "--format", "csv", "--data", altered).stdout.decode()
        self.assertEqual(next(csv.DictReader(io.StringIO(as_csv)))["frame"], "\u00c4132")
        lines = self.planka("models", "--data", altered).stdout.decode().splitlines()
        self.assertTrue(lines[1].startswith("  1 \u00c4132  12XMKA"), lines[1])
        # The columns stay where they are: one character, however many bytes.
        self.assertEqual(len(lines[1]), len(lines[2]))

    def test_missing_or_damaged_data_file_is_named(self):
        for name in MODEL_FILES:
            with self.subTest(missing=name):
                partial = self.workdir(seed=[n for n in MODEL_FILES if n != name])
                result = self.planka("models", "--data", partial)
                self.assertFailsWith(result, 1, os.path.join(partial, name) + ":")
                self.assertEqual(result.stderr.decode(),
                                 os.path.join(partial, name) + ": No such file or directory\n")
            with self.subTest(damaged=name):
                damaged = self.workdir(seed=MODEL_FILES)
                with open(os.path.join(damaged, name), "wb") as f:
                    f.write(b"\x00")
                result = self.planka("models", cwd=damaged)
                self.assertFailsWith(result, 1, name + ": damaged model data file")
                self.assertEqual(result.stderr.decode(),
                                 name + ": damaged model data file\n")


class SizeTest(CommandLineTestCase):
    """`planka size` of the sample jobs, and of a job no set can carry and one with a required
    entry missing, in the three formats."""

    def setUp(self):
        super().setUp()
        from cli_support import example_path
        self.dir = self.workdir()
        for job in ("HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC"):
            shutil.copy(example_path(job), self.dir)
        with open(example_path("HOUSE.GSC"), "rb") as f:
            house = f.read()
        # 900 kW of lighting on a single-phase job: no set carries it.
        self.put("NOSET.GSC", house.replace(b"\r\n 95 \r\n 4 \r\n", b"\r\n 95 \r\n 900 \r\n", 1))
        # The fuel not chosen.
        self.put("NOFUEL.GSC", house.replace(b"\r\n 3 \r\n 1200 ", b"\r\n 0 \r\n 1200 ", 1))
        self.jobs = ["HOUSE.GSC", "PUMPSTN.GSC", "HOSPITAL.GSC", "NOSET.GSC", "NOFUEL.GSC"]

    def put(self, name, content):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(content)

    def size(self, *args):
        result = self.planka("size", *self.jobs, *args, cwd=self.dir)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        return result.stdout.decode()

    def test_csv_has_one_row_per_job_and_option_and_agrees_with_json(self):
        rows = list(csv.DictReader(io.StringIO(self.size("--format", "csv"), newline="")))
        jobs = json.loads(self.size("--format", "json"))["jobs"]
        self.assertEqual([j["file"] for j in jobs], self.jobs)
        expected_rows = sum(max(1, j["optionCount"]) for j in jobs)
        self.assertEqual(len(rows), expected_rows)
        by_job = {}
        for row in rows:
            by_job.setdefault(row["file"], []).append(row)
        for job in jobs:
            job_rows = by_job[job["file"]]
            if job["optionCount"] == 0:
                self.assertEqual([r["option"] for r in job_rows], [""])
                continue
            self.assertEqual([int(r["option"]) for r in job_rows],
                             list(range(1, job["optionCount"] + 1)))
            for row, option in zip(job_rows, job["options"]):
                for key in ("ratedKw", "deratedKw", "percentUsed", "ratedKva", "maxStartingKva",
                            "powerFactor", "startMode"):
                    self.assertEqual(float(row[key]), option[key], key)
                self.assertEqual(row["setModel"], option["setModel"])
                self.assertEqual(row["startModeText"], option["startModeText"])
                self.assertEqual(float(row["totalRunningKw"]), job["totals"]["totalRunningKw"])

    def test_results_that_are_not_errors(self):
        jobs = {j["file"]: j for j in json.loads(self.size("--format", "json"))["jobs"]}
        self.assertEqual(jobs["NOSET.GSC"]["optionCount"], 0)
        self.assertTrue(jobs["NOSET.GSC"]["requiredEntriesMade"])
        self.assertFalse(jobs["NOFUEL.GSC"]["requiredEntriesMade"])
        self.assertEqual(jobs["NOFUEL.GSC"]["missingEntries"], "fuel")
        self.assertEqual(len(jobs["HOSPITAL.GSC"]["loads"]), 18)
        # The loads as the sizing leaves them: sorted by step, with their figures.
        steps = [load["step"] for load in jobs["HOSPITAL.GSC"]["loads"]]
        self.assertEqual(steps, sorted(steps))
        self.assertTrue(all(load["startingKva"] > 0 for load in jobs["HOSPITAL.GSC"]["loads"]))
        coolings = {o["cooling"] for o in jobs["HOUSE.GSC"]["options"]}
        self.assertEqual(coolings, {"AIR COOLED", "LIQUID COOLED"})

        text = self.size()
        blocks = text.split("\n\n" + "NOSET.GSC")
        self.assertEqual(len(blocks), 2)
        self.assertIn("\n  A TARVEK GENERATOR IS NOT AVAILABLE TO MEET THIS CONFIGURATION\n", text)
        self.assertIn("A REQUIRED ENTRY HAS NOT BEEN MADE: fuel", text)
        self.assertIn("N O T E:  WHEN THE AVAILABLE KW'S USED EXCEEDS 85%,", text)
        for job in self.jobs:
            self.assertEqual(text.count("\n" + job + "\n") + text.startswith(job + "\n"), 1)


class NoTerminalTest(CommandLineTestCase):
    def test_planka_is_not_linked_with_the_terminal_library(self):
        libraries = subprocess.run(["ldd", planka_path()], stdout=subprocess.PIPE,
                                   check=True).stdout.decode()
        self.assertNotIn("ncurses", libraries)
        self.assertNotIn("tinfo", libraries)


if __name__ == "__main__":
    unittest.main()
