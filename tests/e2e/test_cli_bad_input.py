"""Bad input to the planka command: missing, damaged, empty and non-regular jobs, option numbers
that are not one of the job's, bad part numbers, answers that the specification request would
not take, and output that cannot be written. Each ends with its exit status (1 for a file, 2 for
a usage error), one clear line on standard error (and the usage line after a usage error),
nothing on standard output and no file written."""

import os
import shutil
import stat
import subprocess
import unittest

from cli_support import CommandLineTestCase, example_path, planka_path

HOUSE = "HOUSE.GSC"  # single phase, LP gas: options 1 and 2 air cooled, 3 to 6 liquid cooled
PUMP = "PUMPSTN.GSC"  # three phase diesel, 7 options, all liquid cooled


def pump_spec(governor="1", cooling="1", day_tank="1"):
    """The specification request of PUMPSTN's option 1 with these answers (None leaves one out)."""
    args = ["spec", PUMP, "--option", "1"]
    for flag, value in (("--governor", governor), ("--cooling", cooling),
                        ("--day-tank", day_tank)):
        if value is not None:
            args += [flag, value]
    return args


class BadInputTest(CommandLineTestCase):
    def setUp(self):
        super().setUp()
        self.dir = self.workdir()
        for job in (HOUSE, PUMP):
            shutil.copy(example_path(job), self.dir)
        with open(example_path(HOUSE), "rb") as f:
            house = f.read()
        self.put("CUT.GSC", house[:len(house) // 2])  # ends before its last item
        self.put("EMPTY.GSC", b"")
        self.put("BADFUEL.GSC", house.replace(b"\r\n 3 \r\n 1200 ", b"\r\n 7 \r\n 1200 ", 1))
        os.mkfifo(os.path.join(self.dir, "PIPE.GSC"))
        os.mkdir(os.path.join(self.dir, "FOLDER.GSC"))
        self.put("OLD.OPT", b"the old report")
        self.before = sorted(os.listdir(self.dir))

    def put(self, name, content):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(content)

    def check(self, args, status, message):
        result = self.planka(*args, cwd=self.dir)
        self.assertFailsWith(result, status, message)
        # The whole first line: a usage error says it is the command's.
        self.assertEqual(result.stderr.decode().splitlines()[0],
                         message if status == 1 else "planka: " + message)
        self.assertEqual(sorted(os.listdir(self.dir)), self.before, "a file was written")
        with open(os.path.join(self.dir, "OLD.OPT"), "rb") as f:
            self.assertEqual(f.read(), b"the old report")

    def test_bad_jobs(self):
        cases = [
            ("missing", ["report", "NONE.GSC", "--option", "1"],
             "NONE.GSC: No such file or directory"),
            ("damaged", ["report", "CUT.GSC", "--option", "1"],
             "CUT.GSC: damaged configuration file (line 22: ends before the load 3 step)"),
            ("empty", ["spec", "EMPTY.GSC", "--option", "1", "--governor", "1"],
             "EMPTY.GSC: damaged configuration file (line 1: ends before the project name)"),
            ("choice out of range", ["size", "BADFUEL.GSC"],
             "BADFUEL.GSC: damaged configuration file (line 6: fuel choice 7 out of range)"),
            ("named pipe", ["size", "PIPE.GSC"], "PIPE.GSC: not a regular file"),
            ("directory", ["report", "FOLDER.GSC", "--option", "1"],
             "FOLDER.GSC: not a regular file"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                self.check(args, 1, message)

    def test_option_numbers(self):
        cases = [
            ("zero", ["report", HOUSE, "--option", "0"], "--option: 0 is not from 1 to 20"),
            ("above the count", ["report", HOUSE, "--option", "7"],
             "--option 7: HOUSE.GSC has options 1 to 6"),
            ("above any count", ["spec", PUMP, "--option", "21", "--governor", "1"],
             "--option: 21 is not from 1 to 20"),
            ("not a number", ["report", HOUSE, "--option", "two"],
             "--option: two is not a whole number"),
            ("a fraction", ["report", HOUSE, "--option", "1.5"],
             "--option: 1.5 is not a whole number"),
            ("missing", ["report", HOUSE], "--option is required"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                self.check(args, 2, message)

    def test_specification_answers(self):
        cases = [
            ("cooling of an air-cooled set", ["spec", HOUSE, "--option", "1", "--governor", "1",
                                              "--cooling", "1"],
             "--cooling does not apply: option 1 (25XMKA) is air cooled"),
            ("no cooling for a liquid-cooled set", ["spec", HOUSE, "--option", "3",
                                                    "--governor", "1"],
             "--cooling is required: option 3 (27.5XKA) is liquid cooled"),
            ("no governor", ["spec", HOUSE, "--option", "1"],
             "--governor is required: option 1 (25XMKA) needs a governor"),
            ("a day tank without diesel", ["spec", HOUSE, "--option", "1", "--governor", "2",
                                           "--day-tank", "3"],
             "--day-tank does not apply: the job's fuel is not diesel"),
            ("no day tank with diesel", pump_spec(governor="2", day_tank=None),
             "--day-tank is required: the job's fuel is diesel"),
            ("a cooling system that is none", pump_spec(governor="2", cooling="4"),
             "--cooling 4: not one of 1 to 3"),
            ("a governor in between", pump_spec(governor="1.5"),
             "--governor 1.5: not one of 1 to 2"),
            ("a day tank too large", pump_spec(day_tank="16.5"),
             "--day-tank 16.5: not one of 1 to 16 or a capacity in gallons such as 150gal"),
            ("a day tank the document does not list", pump_spec(day_tank="30gal"),
             "--day-tank 30gal: no day tank of that capacity; they are 8, 10, 20, 25, 50, 75, "
             "100, 150, 200, 275, 350, 400, 450, 500, 550 or 600 gallons"),
            # Whole numbers are decimal digits: no other spelling is read as a value.
            ("a day tank in another base", pump_spec(day_tank="0x10"),
             "--day-tank 0x10: not one of 1 to 16 or a capacity in gallons such as 150gal"),
            ("a huge day tank", pump_spec(day_tank="1e308"),
             "--day-tank 1e308: not one of 1 to 16 or a capacity in gallons such as 150gal"),
            ("a cooling with an exponent", pump_spec(cooling="1e0"),
             "--cooling 1e0: not one of 1 to 3"),
            ("a governor with a point", pump_spec(governor="1.0"),
             "--governor 1.0: not one of 1 to 2"),
            ("a governor with a plus", pump_spec(governor="+1"),
             "--governor +1: not one of 1 to 2"),
            ("not a number", pump_spec(governor="one"),
             "--governor one: not one of 1 to 2"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                self.check(args, 2, message)

    def test_transfer_switches(self):
        cases = [
            ("unknown voltage code", ["tsp", "--switch", "T-494342-0400"],
             "--switch T-494342-0400: not a transfer switch part number (no VOLTAGE code 94)"),
            ("short", ["tsp", "--switch", "T-46434-0400"],
             "--switch T-46434-0400: not a transfer switch part number "
             "(a part number has 13 characters)"),
            ("refused pole/wire pair", ["tsp", "--switch", "T-464242-0400:2"],
             "--switch T-464242-0400:2: invalid pole/wire combination"),
            ("quantity 0", ["tsp", "--switch", "T-464342-0400:0"],
             "--switch T-464342-0400:0: the quantity is 1 to 9"),
            ("quantity 10", ["tsp", "--switch", "T-464342-0400:10"],
             "--switch T-464342-0400:10: the quantity is 1 to 9"),
            ("standard accessory", ["tsp", "--switch", "T-464342-0400", "--accessory", "5"],
             "--accessory 5: accessories 1 to 9 are standard and always included"),
            ("no such accessory", ["tsp", "--switch", "T-464342-0400", "--accessory", "24"],
             "--accessory 24: accessories are numbered 10 to 23"),
            ("accessory twice", ["tsp", "--switch", "T-464342-0400", "--accessory", "12",
                                 "--accessory", "12:2"], "--accessory 12:2: given twice"),
            ("fifteen switches", ["tsp"] + ["--switch", "T-464342-0400"] * 15,
             "--switch: at most 14 switches"),
            ("no switch", ["tsp"], "--switch is required"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                self.check(args, 2, message)

    def test_output_that_cannot_be_written(self):
        cases = [
            ("existing file", ["report", HOUSE, "--option", "1", "-o", "OLD.OPT"],
             "OLD.OPT: file exists (give --force to replace it)"),
            ("missing directory", ["report", HOUSE, "--option", "1", "-o", "NONE/JOB.OPT"],
             "NONE/JOB.OPT: No such file or directory"),
            ("not a directory", ["tsp", "--switch", "T-464342-0400", "-o", "/dev/full/SITE.TSP"],
             "/dev/full/SITE.TSP: Not a directory"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                self.check(args, 1, message)

    def test_force_never_replaces_what_is_not_a_file(self):
        os.mkfifo(os.path.join(self.dir, "PIPE.OPT"))
        self.before = sorted(os.listdir(self.dir))
        for name in ["PIPE.OPT", "FOLDER.GSC"]:
            with self.subTest(name):
                self.check(["report", HOUSE, "--option", "1", "-o", name, "--force"], 1,
                           name + ": not a regular file (only a file is replaced)")
        self.assertTrue(stat.S_ISFIFO(os.lstat(os.path.join(self.dir, "PIPE.OPT")).st_mode))

    def test_a_full_standard_output(self):
        with open("/dev/full", "wb") as full:
            completed = subprocess.run([planka_path(), "report", HOUSE, "--option", "1"],
                                       cwd=self.dir, stdout=full, stderr=subprocess.PIPE,
                                       stdin=subprocess.DEVNULL, timeout=60)
        self.assertEqual(completed.returncode, 1)
        self.assertEqual(completed.stderr, b"standard output: No space left on device\n")

    def test_a_bad_job_in_a_batch_leaves_the_others(self):
        result = self.planka("size", "NONE.GSC", HOUSE, "CUT.GSC", PUMP, "--format", "csv",
                             cwd=self.dir)
        self.assertEqual(result.status, 1)
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["NONE.GSC: No such file or directory",
                          "CUT.GSC: damaged configuration file (line 22: ends before the load 3 "
                          "step)"])
        files = [line.split(",")[0] for line in result.stdout.decode().splitlines()[1:]]
        self.assertEqual(sorted(set(files)), [HOUSE, PUMP])

    def test_force_replaces_an_existing_file(self):
        result = self.planka("report", HOUSE, "--option", "1", "-o", "OLD.OPT", "--force",
                             cwd=self.dir)
        self.assertEqual((result.status, result.stdout, result.stderr), (0, b"", b""))
        expected = self.planka("report", HOUSE, "--option", "1", cwd=self.dir).stdout
        with open(os.path.join(self.dir, "OLD.OPT"), "rb") as f:
            self.assertEqual(f.read(), expected)
        self.assertEqual(sorted(os.listdir(self.dir)), self.before)


if __name__ == "__main__":
    unittest.main()
