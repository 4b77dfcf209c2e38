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
UNSHARE = shutil.which("unshare")


def dev_can_be_private():
    """Whether this user may put a file system of its own over /dev in a mount namespace: the
    stream names are tried only there, so that a fault can never replace the machine's links."""
    if UNSHARE is None:
        return False
    return subprocess.run([UNSHARE, "-rm", "sh", "-c", "mount -t tmpfs tmpfs /dev"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


PRIVATE_DEV = dev_can_be_private()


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

    def run_with_private_dev(self, argv):
        """argv run where /dev is a file system of the test's own holding the stream links, so
        that a planka that replaced them would spoil only that copy, never the machine's. Gives
        the status, both outputs, and whether /dev/stdout and /dev/stderr were still the links
        afterwards."""
        real_dev = os.path.join(self.workdir(), "dev")
        os.mkdir(real_dev)
        script = (
            'set -e; real="$1"; shift; '
            'mount --rbind /dev "$real"; mount -t tmpfs tmpfs /dev; '
            'ln -s /proc/self/fd/1 /dev/stdout; ln -s /proc/self/fd/2 /dev/stderr; '
            'ln -s /proc/self/fd /dev/fd; touch /dev/null; mount --bind "$real/null" /dev/null; '
            'set +e; "$@"; status=$?; '
            'printf "%s\\n%s\\n%s\\n" "$status" "$(readlink /dev/stdout)" '
            '"$(readlink /dev/stderr)" > "$real/../outcome"')
        completed = subprocess.run([UNSHARE, "-rm", "sh", "-c", script, "sh", real_dev] + argv,
                                   cwd=self.dir, stdin=subprocess.DEVNULL, capture_output=True,
                                   timeout=60)
        with open(os.path.join(real_dev, "..", "outcome"), encoding="ascii") as f:
            status, stdout_link, stderr_link = f.read().split("\n")[:3]
        return (int(status), completed.stdout, completed.stderr,
                (stdout_link, stderr_link) == ("/proc/self/fd/1", "/proc/self/fd/2"))

    @unittest.skipUnless(PRIVATE_DEV, "a private mount over /dev is not allowed here")
    def test_the_stream_names_are_the_streams_and_are_never_replaced(self):
        for name, stream in (("/dev/stdout", 1), ("/dev/stderr", 2), ("/dev/fd/1", 1)):
            with self.subTest(name):
                status, out, err, links_kept = self.run_with_private_dev(
                    [planka_path(), "report", HOUSE, "--option", "1", "-o", name, "--force"])
                self.assertEqual(status, 0, err)
                self.assertEqual((out, err)[stream - 1], self.report)
                self.assertTrue(links_kept)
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
                                 "sizing_documents", "golden", "two_steps.OPT"), self.path("JOB.OPT"))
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
