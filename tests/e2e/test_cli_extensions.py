"""`planka size` of a job that asks more than the screens, end to end: each line's starting
method, locked-rotor and starting kVA and sizing factor, each step's figures and each option's
alternator kW, against figures worked by hand; and a job file that asks nothing more sized to
exactly the figures of the same saved job."""

import csv
import io
import json
import os
import shutil
import unittest

from cli_support import CommandLineTestCase, example_path

HERE = os.path.dirname(os.path.abspath(__file__))
WING = os.path.join(HERE, "fixtures", "WING.toml")


class ExtendedSizeTest(CommandLineTestCase):
    def setUp(self):
        super().setUp()
        self.dir = self.workdir()
        shutil.copy(WING, self.dir)

    def size(self, *args):
        result = self.planka("size", *args, cwd=self.dir)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        return result.stdout.decode()

    def test_every_line_step_and_option_figure(self):
        job = json.loads(self.size("WING.toml", "--format", "json"))["jobs"][0]
        self.assertFalse(job["plain"])
        loads = job["loads"]
        line_keys = ("line", "step", "quantity", "horsepower", "codeLetter", "description",
                     "startingKva", "runningKw", "kind", "start", "tap", "currentLimit",
                     "lockedRotorKva", "rectifier", "sizingFactor")
        for load in loads:
            for key in line_keys:
                self.assertIn(key, load)
            self.assertIsInstance(load["step"], int)
            self.assertIsInstance(load["quantity"], int)
        # In the sizing's order: by step, within a step by horsepower.
        self.assertEqual([l["description"] for l in loads],
                         ["UPS A", "CHILLED WATER PUMPS", "COOLING TOWER FAN", "CHILLER",
                          "EXHAUST FAN"])
        ups, pumps, fan, chiller, exhaust = loads
        # A UPS starts at its kW, without inrush; 12-pulse: factor 1.4.
        self.assertEqual((ups["kind"], ups["start"], ups["startingKva"], ups["runningKw"],
                          ups["rectifier"], ups["sizingFactor"]),
                         ("ups", "across-the-line", 150, 150, "12-pulse", 1.4))
        # 2 x 40 hp G on drives at 1.2: running 2 x 31.71 kW, 1.2 x 63.42 / 0.95 = 80.11 kVA;
        # locked rotor 2 x 40 x 5.95 = 476; 6-pulse by default: factor 2.
        self.assertEqual((pumps["start"], pumps["currentLimit"], pumps["tap"],
                          pumps["sizingFactor"], pumps["lockedRotorKva"]),
                         ("vfd", 1.2, None, 2, 476))
        self.assertAlmostEqual(pumps["runningKw"], 63.42, places=4)
        self.assertAlmostEqual(pumps["startingKva"], 80.1095, places=3)
        # 25 hp H on an autotransformer at 65 %: 25 x 6.70 = 167.5 kVA, x 0.4225 = 70.77.
        self.assertEqual((fan["start"], fan["tap"], fan["currentLimit"], fan["sizingFactor"]),
                         ("autotransformer", 65, None, None))
        self.assertAlmostEqual(fan["lockedRotorKva"], 167.5, places=4)
        self.assertAlmostEqual(fan["startingKva"], 70.769, places=3)
        # 100 hp G on a soft starter at its default 3.0: 3 x 78.2 / 0.85 = 276 kVA (of 595).
        self.assertEqual((chiller["start"], chiller["currentLimit"], chiller["lockedRotorKva"]),
                         ("soft-starter", 3, 595))
        self.assertAlmostEqual(chiller["startingKva"], 276.0, places=3)
        self.assertEqual((exhaust["start"], exhaust["startingKva"], exhaust["lockedRotorKva"]),
                         ("across-the-line", 85, 85))

        steps = job["steps"]
        self.assertEqual([s["step"] for s in steps], [1, 2, 3, 4])
        for step in steps:
            self.assertEqual(set(step), {"step", "startingKva", "runningKw", "demandKva",
                                         "lockedRotorDemandKva"})
        # Step 1: lighting 20 + the UPS 150. Step 3: 70.77 + 276 + the running kW of steps 1
        # and 2 (170 + 63.42); across the line 167.5 + 595 + 233.42.
        self.assertAlmostEqual(steps[0]["demandKva"], 170, places=4)
        self.assertAlmostEqual(steps[2]["demandKva"], 70.769 + 276 + 233.42, places=2)
        self.assertAlmostEqual(steps[2]["lockedRotorDemandKva"], 167.5 + 595 + 233.42, places=2)
        worst = max(s["demandKva"] for s in steps)
        self.assertEqual(job["totals"]["worstStepKva"], worst)
        # Alternator: lighting 20 + 1.4 x 150 + 2 x 63.42 + 19.93 + 78.2 + 8.135 = 463.105 kW.
        self.assertAlmostEqual(job["totals"]["alternatorKwRequired"], 463.105, places=3)
        self.assertAlmostEqual(job["totals"]["totalRunningKw"], 339.685, places=3)

        self.assertGreater(job["optionCount"], 0)
        for option in job["options"]:
            self.assertEqual(option["alternatorKwRequired"],
                             job["totals"]["alternatorKwRequired"])
            self.assertGreaterEqual(option["ratedKw"], option["alternatorKwRequired"])
            self.assertAlmostEqual(option["alternatorPercentOfRatedKw"],
                                   option["alternatorKwRequired"] * 100 / option["ratedKw"],
                                   places=3)
            self.assertIn(option["startModeWords"], ("in steps", "all at once"))
            self.assertGreaterEqual(option["maxStartingKva"], worst)

    def test_csv_tables_and_the_text(self):
        rows = list(csv.DictReader(io.StringIO(
            self.size("WING.toml", "--format", "csv", "--table", "loads"), newline="")))
        self.assertEqual([r["start"] for r in rows],
                         ["across-the-line", "vfd", "autotransformer", "soft-starter",
                          "across-the-line"])
        self.assertEqual([r["tap"] for r in rows], ["", "", "65", "", ""])
        self.assertEqual([r["sizingFactor"] for r in rows], ["1.4", "2", "", "", ""])
        steps = list(csv.DictReader(io.StringIO(
            self.size("WING.toml", "--format", "csv", "--table", "steps"), newline="")))
        self.assertEqual([r["step"] for r in steps], ["1", "2", "3", "4"])
        options = list(csv.DictReader(io.StringIO(self.size("WING.toml", "--format", "csv"),
                                                  newline="")))
        self.assertTrue(all(float(r["alternatorKwRequired"]) > 463 for r in options))

        text = self.size("WING.toml")
        for line in text.splitlines():
            self.assertLessEqual(len(line), 80, line)
        self.assertIn("\n       autotransformer tap 65 %", text)
        self.assertIn("\n       soft-starter 3 x FLC", text)
        self.assertIn("\n       ups, 12-pulse, factor 1.4", text)
        self.assertIn("\n  ALTERNATOR KW REQUIRED    463.11\n", text)

    def test_the_surgical_wing_sample_uses_every_method(self):
        shutil.copy(example_path("SURGWING.toml"), self.dir)
        job = json.loads(self.size("SURGWING.toml", "--format", "json"))["jobs"][0]
        self.assertFalse(job["plain"])
        by_use = {l["description"]: l for l in job["loads"]}
        self.assertEqual({l["start"] for l in job["loads"]},
                         {"across-the-line", "soft-starter", "vfd", "autotransformer",
                          "wye-delta", "part-winding", "reactor"})
        # Worked by hand from the locked-rotor kVA (hp x code letter x quantity) and the
        # running kW of the running kW table.
        expected = {
            # use: (start, tap, current limit, locked rotor, starting kVA, sizing factor)
            "CHILLER COMPRESSORS": ("soft-starter", None, 3, 714, 3 * 94.24 / 0.85, None),
            "CHILLED WATER PUMPS": ("vfd", None, 1.25, 297.5, 1.25 * 39.86 / 0.95, 2),
            "CONDENSER WATER PUMPS": ("vfd", None, 1.25, 201, 1.25 * 24.22 / 0.95, 1.6),
            "FIRE PUMP": ("autotransformer", 65, None, 595, 595 * 0.4225, None),
            "MEDICAL AIR COMPRESSOR": ("wye-delta", None, None, 67, 67 * 0.33, None),
            "MEDICAL VACUUM PUMP": ("part-winding", None, None, 50.25, 50.25 * 0.6, None),
            "ELEVATOR": ("reactor", 80, None, 178.5, 178.5 * 0.8, None),
            "FIRE PUMP JOCKEY PUMP": ("across-the-line", None, None, 25.5, 25.5, None),
            "OPERATING ROOM UPS (KW IN)": ("across-the-line", None, None, 80, 80, 1.4),
            "STERILIZERS (KW)": ("across-the-line", None, None, 25, 25, None),
        }
        self.assertEqual(set(by_use), set(expected))
        for use, (start, tap, limit, locked, starting, factor) in expected.items():
            with self.subTest(use=use):
                load = by_use[use]
                self.assertEqual((load["start"], load["tap"], load["currentLimit"],
                                  load["sizingFactor"]), (start, tap, limit, factor))
                self.assertAlmostEqual(load["lockedRotorKva"], locked, places=3)
                self.assertAlmostEqual(load["startingKva"], starting, places=2)
        alternator = sum(l["runningKw"] * (l["sizingFactor"] or 1) for l in job["loads"]) + 40
        self.assertAlmostEqual(job["totals"]["alternatorKwRequired"], alternator, places=2)
        self.assertEqual(len(job["steps"]), 6)
        self.assertEqual(job["totals"]["worstStepKva"], max(s["demandKva"] for s in job["steps"]))
        self.assertEqual(job["totals"]["lockedRotorWorstStepKva"],
                         max(s["lockedRotorDemandKva"] for s in job["steps"]))
        for option in job["options"]:
            self.assertGreaterEqual(option["ratedKw"], alternator - 0.01)

    def test_a_job_file_asking_nothing_more_sizes_as_its_saved_job(self):
        shutil.copy(example_path("PUMPSTN.GSC"), self.dir)
        saved = json.loads(self.size("PUMPSTN.GSC", "--format", "json"))["jobs"][0]
        self.assertTrue(saved["plain"])
        c = saved["configuration"]
        lines = ['project = "%s"' % c["project"], 'volts = "277/480"', "phases = 3",
                 "dip = %d" % c["voltageDipPercent"], 'fuel = "diesel"',
                 "altitude = \"%g ft\"" % c["altitudeFt"],
                 "temperature = \"%g F\"" % c["temperatureF"],
                 "lighting = %g" % c["lightingKw"]]
        for load in saved["loads"]:
            lines += ["", "[[load]]", "step = %d" % load["step"],
                      "quantity = %d" % load["quantity"],
                      ("kw = %r" if load["codeLetter"] == "@" else "hp = %r") % load["horsepower"],
                      'code = "%s"' % load["codeLetter"],
                      'description = "%s"' % load["description"]]
        with open(os.path.join(self.dir, "PUMPSTN.toml"), "w") as f:
            f.write("\n".join(lines) + "\n")
        written = json.loads(self.size("PUMPSTN.toml", "--format", "json"))["jobs"][0]
        self.assertTrue(written["plain"])
        # Written in the sizing's order, so only the place in the file differs.
        for load in saved["loads"] + written["loads"]:
            del load["jobLine"]
        for key in ("loads", "totals", "steps", "optionCount", "options"):
            self.assertEqual(written[key], saved[key], key)


if __name__ == "__main__":
    unittest.main()
