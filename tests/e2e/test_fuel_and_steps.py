"""The fuel and load step figures of planka size and report --pdf: the engine data files read
from the data folder (a mismatched or malformed one refused with its line and reason, one that
is missing is no data), and the figures of every option in text, JSON, CSV and the PDF's fourth
page."""

import csv
import io
import json
import os
import shutil
import struct
import subprocess
import unittest

from cli_support import CommandLineTestCase, example_path
from harness import data_dir

MODEL_FILES = ("MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN")
ENGINE_FILES = ("fuel_rates.csv", "load_acceptance.csv")


def single(value):
    """The figure as the single-precision value planka holds (JSON gives its shortest text), so
    that it rounds to the digits planka prints."""
    return struct.unpack("f", struct.pack("f", value))[0]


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


# A job file whose steps decide the set: 277/480 V, 20 % dip, diesel; a fire pump started
# wye-delta, then a chiller on a soft starter with 120 kW of heaters, then a pump on a drive.
STEPS_JOB = """project = "NORTH WING"
volts = "277/480"
dip = 20
fuel = "diesel"
lighting = 10
frequency = "G2"

[[load]]
step = 1
quantity = 1
hp = 60
code = "G"
description = "FIRE PUMP"
start = "wye-delta"

[[load]]
step = 2
quantity = 1
hp = 100
code = "G"
description = "CHILLER"
start = "soft-starter"

[[load]]
step = 2
quantity = 1
kw = 120
code = "@"
description = "HEATERS"

[[load]]
step = 3
quantity = 1
hp = 25
code = "G"
description = "PUMP"
start = "vfd"
starting-pf = 0.9
"""

# The extension sample: a tank of 1000 gal, class 48 and frequency = "G2".
SAMPLE = "SURGWING.toml"


class JobFileFiguresTest(CommandLineTestCase):
    def job(self, text, name):
        work = self.workdir()
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
        return work

    def sample(self):
        work = self.workdir()
        shutil.copy(example_path(SAMPLE), work)
        return work

    def size(self, work, name, *args):
        result = self.planka("size", name, *args, cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        return result.stdout.decode()

    def test_the_sample_with_a_tank_a_class_and_g2_through_size_in_every_format(self):
        work = self.sample()
        job = json.loads(self.size(work, SAMPLE, "--format", "json"))["jobs"][0]
        self.assertGreater(job["optionCount"], 0)
        steps = len(job["steps"])
        self.assertEqual(steps, 6)
        for option in job["options"]:
            self.assertEqual(option["fuelUnit"], "gal/h")
            self.assertAlmostEqual(option["runHours"], 1000 / option["fuelPerHour"], places=3)
            self.assertAlmostEqual(option["classFuel"], 1.33 * 48 * option["fuelRates"][3],
                                   places=2)
            self.assertEqual(len(option["stepPickupPercent"]), steps)
            self.assertTrue(option["stepsWithinAcceptance"])
            self.assertLessEqual(option["largestStepPickupPercent"],
                                 option["loadAcceptancePercent"])
            # Step 1 by hand: the UPS at 80 kW, the jockey pump's locked-rotor kVA at 0.35 and
            # the 40 kW of lighting, in percent of the rated kW.
            jockey = next(l for l in job["loads"] if l["description"] == "FIRE PUMP JOCKEY PUMP")
            self.assertAlmostEqual(option["stepPickupPercent"][0],
                                   (80 + jockey["startingKva"] * 0.35 + 40) * 100
                                   / option["ratedKw"], places=3)

        rows = list(csv.DictReader(io.StringIO(self.size(work, SAMPLE, "--format", "csv"),
                                               newline="")))
        self.assertEqual(len(rows), job["optionCount"])
        for row, option in zip(rows, job["options"]):
            self.assertEqual(float(row["runHours"]), option["runHours"])
            self.assertEqual(float(row["classFuel"]), option["classFuel"])
            self.assertEqual([float(p) for p in row["stepPickupPercent"].split(";")],
                             option["stepPickupPercent"])
            self.assertEqual(row["stepsWithinAcceptance"], "1")

        text = self.size(work, SAMPLE)
        for option in job["options"]:
            for line in ("      TANK 1000 GAL: %.1f H AT THIS LOAD\n" % single(option["runHours"]),
                         "      NFPA 110 CLASS 48: %.1f GAL (133 %% OF THE CLASS HOURS AT FULL "
                         "LOAD)\n" % single(option["classFuel"]),
                         "      LARGEST %.1f %%, G2 ACCEPTANCE %g %% (%s): WITHIN\n"
                         % (single(option["largestStepPickupPercent"]),
                            option["loadAcceptancePercent"],
                            option["aspiration"].upper())):
                self.assertIn(line, text)
        for line in text.splitlines():
            self.assertLessEqual(len(line), 80, line)

    def test_g2_passes_over_a_set_whose_largest_step_is_beyond_its_acceptance(self):
        work = self.job(STEPS_JOB, "WING.toml")
        tested = json.loads(self.size(work, "WING.toml", "--format", "json"))["jobs"][0]
        shown_work = self.job(STEPS_JOB.replace('frequency = "G2"\n', ""), "WING.toml")
        shown = json.loads(self.size(shown_work, "WING.toml", "--format", "json"))["jobs"][0]
        self.assertTrue(all(o["stepsWithinAcceptance"] for o in tested["options"]))
        # Without the class the figures are only shown: a smaller first set, beyond its
        # acceptance, stays an option.
        first = shown["options"][0]
        self.assertLess(first["ratedKw"], tested["options"][0]["ratedKw"])
        self.assertFalse(first["stepsWithinAcceptance"])
        self.assertGreater(first["largestStepPickupPercent"], first["loadAcceptancePercent"])
        self.assertIn("): BEYOND\n", self.size(shown_work, "WING.toml"))

    def test_the_pdf_page_of_fuel_and_load_steps_says_the_same_figures(self):
        work = self.sample()
        option = json.loads(self.size(work, SAMPLE, "--format", "json"))["jobs"][0]["options"][0]
        result = self.planka("report", SAMPLE, "--option", "1", "--pdf", "-o", "WING.pdf",
                             cwd=work)
        self.assertEqual(result.status, 0, result.stderr)
        pdf = os.path.join(work, "WING.pdf")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True,
                              check=True).stdout
        count = int(next(l for l in info.splitlines() if l.startswith("Pages:")).split()[1])
        pages = [page_text(pdf, n) for n in range(3, count + 1)]
        fuel = next((p for p in pages if "Fuel and load steps of option 1" in p), None)
        self.assertIsNotNone(fuel, pages)
        for text in ("Fuel and load steps of option 1: MERCY GENERAL SURGICAL WING",
                     "TARVEK generator set %s, DIESEL, rated %.1f kW"
                     % (option["setModel"], option["ratedKw"]),
                     "Job: %.0f %%" % single(option["fuelLoadPercent"]),
                     "%.2f" % single(option["fuelPerHour"]),
                     "Tank 1000 gal: %.1f h at the job's load" % single(option["runHours"]),
                     "NFPA 110 class 48: 1.33 x 48 h x %.2f gal/h at full load = %.1f gal"
                     % (single(option["fuelRates"][3]), single(option["classFuel"])),
                     "G2 acceptance: %g %% of the rated kW (%s)"
                     % (option["loadAcceptancePercent"], option["aspiration"]),
                     "Largest step: %.1f %% of the rated kW"
                     % single(option["largestStepPickupPercent"]),
                     "Frequency class G2 asked"):
            self.assertIn(text, fuel)
        for rate in option["fuelRates"]:
            self.assertIn("%.2f" % single(rate), fuel.split())
        for pickup in option["stepPickupPercent"]:
            self.assertIn("%.1f" % single(pickup), fuel.split())

if __name__ == "__main__":
    unittest.main()
