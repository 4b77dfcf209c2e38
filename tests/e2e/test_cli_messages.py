"""What the commands say, through the real processes: control bytes of an argument reach the
terminal only escaped, on one line; --help and --version that standard output does not take
fail with a message; a reader that goes away ends the output by SIGPIPE, as it ends cat; the
day tank is given as a capacity the document lists or as its choice number."""

import os
import shutil
import signal
import subprocess
import unittest

from cli_support import CommandLineTestCase, example_path, planka_path
from harness import bin_dir

PROGRAMS = ["planka", "PLANKA01", "PLANKA02", "PLANKA03"]


def run(argv, cwd, stdout=subprocess.PIPE, close_stdout=False):
    completed = subprocess.run(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=stdout,
                               stderr=subprocess.PIPE, timeout=60,
                               preexec_fn=(lambda: os.close(1)) if close_stdout else None)
    return completed.returncode, completed.stdout, completed.stderr


class MessagesTest(CommandLineTestCase):
    def test_control_bytes_of_arguments_are_shown_escaped_on_one_line(self):
        work = self.workdir()
        cases = [
            ([planka_path(), "size", "\x1b]0;X\x07"], 1,
             b"\\e]0;X\\a: No such file or directory\n"),
            ([planka_path(), "size", "two\nlines.GSC", "caf\xe9.GSC"], 1,
             b"two\\nlines.GSC: No such file or directory\n"
             b"caf\xc3\xa9.GSC: No such file or directory\n"),
            ([planka_path(), "pdf", "\x9b31m.OPT"], 1,
             b"\\xc2\\x9b31m.OPT: No such file or directory\n"),
            ([planka_path(), "report", "\x1b[2J.GSC", "--option", "1"], 1,
             b"\\e[2J.GSC: No such file or directory\n"),
            ([planka_path(), "\x1b[31mred"], 2,
             b"planka: \\e[31mred is not a verb (the verbs: size report spec tsp models start "
             b"pdf job)\nUsage: planka [OPTIONS] [SUBCOMMAND]\n"),
            ([planka_path(), "size", "--format", "\x1b[31mred"], 2, b"planka: --format: "),
            ([os.path.join(bin_dir(), "PLANKA01"), "\x1b]0;X\x07"], 2,
             b'PLANKA01: unexpected argument "\\e]0;X\\a"; usage: PLANKA01 [--help | --version]\n'),
        ]
        for argv, status, message in cases:
            with self.subTest(repr(argv[1:])):
                code, out, err = run(argv, cwd=work)
                self.assertEqual((code, out), (status, b""))
                self.assertTrue(err.startswith(message), err)
                self.assertNotIn(b"\x1b", err)
                self.assertNotIn(b"\x07", err)

    def test_help_and_version_that_standard_output_does_not_take_fail_with_a_message(self):
        work = self.workdir()
        for program in PROGRAMS:
            path = planka_path() if program == "planka" else os.path.join(bin_dir(), program)
            for flag in ("--help", "--version"):
                with self.subTest(program + " " + flag + " > /dev/full"):
                    with open("/dev/full", "wb") as full:
                        code, _, err = run([path, flag], cwd=work, stdout=full)
                    self.assertEqual((code, err.decode()),
                                     (1, program + ": standard output: No space left on device\n"))
                with self.subTest(program + " " + flag + " >&-"):
                    code, _, err = run([path, flag], cwd=work, stdout=None, close_stdout=True)
                    self.assertEqual((code, err.decode()),
                                     (1, program + ": standard output: Bad file descriptor\n"))
                with self.subTest(program + " " + flag):
                    code, out, err = run([path, flag], cwd=work)
                    self.assertEqual((code, err), (0, b""))
                    self.assertTrue(out)

    def test_a_reader_that_goes_away_ends_the_output_by_sigpipe(self):
        work = self.workdir()
        for n in range(300):
            shutil.copy(example_path("HOSPITAL.GSC"), os.path.join(work, "J%03d.GSC" % n))
        jobs = sorted(name for name in os.listdir(work) if name.endswith(".GSC"))
        process = subprocess.Popen([planka_path(), "size"] + jobs, cwd=work,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        process.stdout.read(100)  # as "| head -c 100" does
        process.stdout.close()
        err = process.stderr.read()
        process.stderr.close()
        self.assertEqual(process.wait(timeout=60), -signal.SIGPIPE)
        self.assertEqual(err, b"")

    def test_the_day_tank_as_a_capacity_or_its_choice_number(self):
        work = self.workdir()
        shutil.copy(example_path("PUMPSTN.GSC"), work)
        spec = ["spec", "PUMPSTN.GSC", "--option", "2", "--cooling", "1", "--governor", "1"]
        by_capacity = self.planka(*spec, "--day-tank", "150gal", cwd=work)
        by_choice = self.planka(*spec, "--day-tank", "8", cwd=work)
        self.assertEqual((by_capacity.status, by_capacity.stderr), (0, b""))
        self.assertEqual(by_capacity.stdout, by_choice.stdout)
        self.assertIn(b"( 150  gallon)", by_capacity.stdout)
        smallest = self.planka(*spec, "--day-tank", "8gal", cwd=work)
        self.assertIn(b"( 8  gallon)", smallest.stdout)
        fraction = self.planka(*spec, "--day-tank", "7.5", cwd=work)
        self.assertFailsWith(fraction, 2, "--day-tank 7.5: not one of 1 to 16 or a capacity in "
                                          "gallons such as 150gal")


if __name__ == "__main__":
    unittest.main()
