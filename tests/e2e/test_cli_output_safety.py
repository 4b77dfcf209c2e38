"""Where planka's output may go: the system's stream names (/dev/stdout, /dev/stderr) are the
streams and --force never replaces them; --force replaces only a regular file and writes
through a link only to a file of the user's own; a document never replaces a file it is made
from; a PDF is limited in pages before anything is drawn."""

import os
import shutil
import subprocess
import time
import unittest

from cli_support import CommandLineTestCase, example_path, planka_path

HOUSE = "HOUSE.GSC"


class OutputSafetyTest(CommandLineTestCase):
    def setUp(self):
        super().setUp()
        self.dir = self.workdir()
        shutil.copy(example_path(HOUSE), self.dir)
        self.report = self.planka("report", HOUSE, "--option", "1", cwd=self.dir).stdout
        self.assertTrue(self.report)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_the_stream_names_are_the_streams_and_are_never_replaced(self):
        # The real /dev/stdout is only read here: the run must leave it the system's link.
        before = os.readlink("/dev/stdout")
        for name, stream in (("/dev/stdout", "stdout"), ("/dev/stderr", "stderr"),
                             ("/dev/fd/1", "stdout")):
            with self.subTest(name):
                result = self.planka("report", HOUSE, "--option", "1", "-o", name, "--force",
                                     cwd=self.dir)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(getattr(result, stream), self.report)
                self.assertTrue(os.path.islink("/dev/stdout"))
                self.assertEqual(os.readlink("/dev/stdout"), before)
                self.assertTrue(os.path.islink("/dev/stderr"))
        self.assertEqual(sorted(os.listdir(self.dir)), [HOUSE])

    def test_force_writes_through_a_link_only_to_a_file_of_the_users_own(self):
        with open(self.path("REAL.OPT"), "wb") as f:
            f.write(b"old")
        os.symlink("REAL.OPT", self.path("LINK.OPT"))
        os.symlink("/dev/null", self.path("NULL.OPT"))
        os.symlink("MISSING.OPT", self.path("DANGLING.OPT"))
        result = self.planka("report", HOUSE, "--option", "1", "-o", "LINK.OPT", "--force",
                             cwd=self.dir)
        self.assertEqual((result.status, result.stdout, result.stderr), (0, b"", b""))
        self.assertTrue(os.path.islink(self.path("LINK.OPT")))
        self.assertEqual(self.read("REAL.OPT"), self.report)
        for name in ("NULL.OPT", "DANGLING.OPT"):
            with self.subTest(name):
                result = self.planka("report", HOUSE, "--option", "1", "-o", name, "--force",
                                     cwd=self.dir)
                self.assertFailsWith(result, 1, name)
                self.assertEqual(result.stderr.decode(),
                                 name + ": not a regular file (only a file is replaced)\n")
                self.assertTrue(os.path.islink(self.path(name)))
        self.assertEqual(sorted(os.listdir(self.dir)),
                         ["DANGLING.OPT", HOUSE, "LINK.OPT", "NULL.OPT", "REAL.OPT"])

    def test_a_document_never_replaces_its_own_input(self):
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit",
                                 "sizing_program", "golden", "two_steps.OPT"), self.path("JOB.OPT"))
        os.symlink("JOB.OPT", self.path("LINK"))
        os.link(self.path("JOB.OPT"), self.path("HARD.OPT"))
        job, report = self.read(HOUSE), self.read("JOB.OPT")
        cases = [
            (["pdf", "JOB.OPT", "--force", "-o", "JOB.OPT"], "JOB.OPT", "JOB.OPT"),
            (["pdf", "JOB.OPT", "--force", "-o", "LINK"], "LINK", "JOB.OPT"),
            (["pdf", "HARD.OPT", "--force", "-o", "./JOB.OPT"], "./JOB.OPT", "HARD.OPT"),
            (["report", HOUSE, "--option", "1", "--force", "-o", HOUSE], HOUSE, HOUSE),
            (["spec", HOUSE, "--option", "1", "--governor", "1", "--force", "-o",
              os.path.join(self.dir, HOUSE)], os.path.join(self.dir, HOUSE), HOUSE),
            (["job", HOUSE, "--force", "-o", HOUSE], HOUSE, HOUSE),
        ]
        for args, output, source in cases:
            with self.subTest(" ".join(args)):
                result = self.planka(*args, cwd=self.dir)
                self.assertFailsWith(result, 1, output)
                self.assertEqual(result.stderr.decode(),
                                 "%s: the same file as the input %s (give another output)\n"
                                 % (output, source))
                self.assertEqual(self.read(HOUSE), job)
                self.assertEqual(self.read("JOB.OPT"), report)
                self.assertTrue(os.path.islink(self.path("LINK")))
        self.assertEqual(sorted(os.listdir(self.dir)), ["HARD.OPT", HOUSE, "JOB.OPT", "LINK"])

    def test_a_pdf_of_more_pages_than_any_document_is_refused_before_drawing(self):
        with open(self.path("FEEDS.OPT"), "wb") as f:
            f.write(b"x" + b"\f" * (4 * 1024 * 1024 - 2) + b"x")
        start = time.monotonic()
        result = self.planka("pdf", "FEEDS.OPT", cwd=self.dir)
        self.assertLess(time.monotonic() - start, 10)
        self.assertFailsWith(result, 1, "FEEDS.OPT")
        self.assertEqual(result.stderr.decode(),
                         "FEEDS.OPT: not a document of this system: it has 4194303 pages; a "
                         "document has at most 1000\n")
        self.assertEqual(sorted(os.listdir(self.dir)), ["FEEDS.OPT", HOUSE])


if __name__ == "__main__":
    unittest.main()
