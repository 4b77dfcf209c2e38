"""Without /proc the programs cannot tell where they are installed: they refuse to start with
one line naming that, and never take the job folder for the installation (its own PLANKA01 is
not run, its planka.ini is not read). Run in a mount namespace of the test's own with an empty
file system over /proc; skipped where this user may not make one."""

import os
import shutil
import subprocess
import tempfile
import unittest

from cli_support import CommandLineTestCase, example_path, planka_path
from harness import bin_dir

UNSHARE = shutil.which("unshare")
REASON = "cannot find the installation: /proc/self/exe: No such file or directory"


def proc_can_be_hidden():
    if UNSHARE is None:
        return False
    return subprocess.run([UNSHARE, "-rm", "sh", "-c", "mount -t tmpfs tmpfs /proc"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


HIDDEN_PROC = proc_can_be_hidden()


@unittest.skipUnless(HIDDEN_PROC, "a private mount over /proc is not allowed here")
class WithoutProcTest(CommandLineTestCase):
    def run_without_proc(self, argv, cwd):
        script = 'mount -t tmpfs tmpfs /proc && exec "$@"'
        completed = subprocess.run([UNSHARE, "-rm", "sh", "-c", script, "sh"] + argv, cwd=cwd,
                                   stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        return completed.returncode, completed.stdout, completed.stderr.decode(errors="replace")

    def planted_job_folder(self):
        """A job folder holding a PLANKA01 and a planka.ini of its own, which must be left alone."""
        work = self.workdir(seed=["SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN"])
        marker = os.path.join(work, "RAN")
        with open(os.path.join(work, "PLANKA01"), "w") as f:
            f.write("#!/bin/sh\ntouch %s\n" % marker)
        os.chmod(os.path.join(work, "PLANKA01"), 0o755)
        with open(os.path.join(work, "planka.ini"), "w") as f:
            f.write("PLANKA_APPLICATIONS_PHONE=(555) PLANTED\n")
        shutil.copy(example_path("HOUSE.GSC"), work)
        return work, marker

    def test_the_launcher_and_the_programs_refuse_to_start(self):
        work, marker = self.planted_job_folder()
        cases = [
            ([planka_path(), "start", work], "planka: " + REASON),
            ([planka_path()], "planka: " + REASON),
            ([os.path.join(bin_dir(), "PLANKA01")], "PLANKA01: " + REASON),
            ([os.path.join(bin_dir(), "PLANKA02")], "PLANKA02: " + REASON),
            ([os.path.join(bin_dir(), "PLANKA03")], "PLANKA03: " + REASON),
        ]
        for argv, message in cases:
            with self.subTest(" ".join(os.path.basename(a) for a in argv)):
                status, out, err = self.run_without_proc(argv, cwd=work)
                self.assertEqual((status, out, err), (1, b"", message + "\n"))
                self.assertFalse(os.path.exists(marker), "the job folder's PLANKA01 was run")

    def test_the_verbs_that_need_the_installation_say_so(self):
        work, _ = self.planted_job_folder()
        status, out, err = self.run_without_proc(
            [planka_path(), "report", "HOUSE.GSC", "--option", "1"], cwd=work)
        self.assertEqual((status, out, err), (1, b"", "planka: " + REASON + "\n"))
        # The sizing itself needs nothing of the installation: the folder's data is read.
        status, out, err = self.run_without_proc([planka_path(), "size", "HOUSE.GSC"], cwd=work)
        self.assertEqual((status, err), (0, ""))
        self.assertIn(b"HOUSE", out)


if __name__ == "__main__":
    unittest.main()
