"""Runs the built `planka` command (from PLANKA_BIN) with standard input, output and error
redirected, as a script would, and gives back its exit status and both outputs as bytes.

    from cli_support import CommandLineTestCase, run_planka

    class ModelsTest(CommandLineTestCase):
        def test_csv(self):
            result = self.planka("models", "--format", "csv")
            self.assertEqual(result.status, 0)

CommandLineTestCase.workdir() is a fresh directory removed after the test; planka() runs the
command there (or in cwd=) with no terminal and an empty standard input.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
from collections import namedtuple

from harness import bin_dir, data_dir

Result = namedtuple("Result", "status stdout stderr")
COMMAND_SECONDS = 60
_REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def planka_path():
    return os.path.join(bin_dir(), "planka")


def example_path(name):
    """A sample job of the repository (data/examples)."""
    return os.path.join(_REPOSITORY, "data", "examples", name)


def run_planka(*args, cwd=None, env=None):
    full_env = dict(os.environ)
    full_env.update(env or {})
    completed = subprocess.run([planka_path(), *args], cwd=cwd, env=full_env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=COMMAND_SECONDS,
                               start_new_session=True)
    return Result(completed.returncode, completed.stdout, completed.stderr)


class CommandLineTestCase(unittest.TestCase):
    def setUp(self):
        if not os.access(planka_path(), os.X_OK):
            self.fail("planka is not built: %s" % planka_path())

    def workdir(self, seed=()):
        path = tempfile.mkdtemp(prefix="planka-cli-")
        self.addCleanup(shutil.rmtree, path, True)
        for name in seed:
            shutil.copy(os.path.join(data_dir(), name), os.path.join(path, name))
        return path

    def planka(self, *args, cwd=None, env=None):
        return run_planka(*args, cwd=cwd if cwd is not None else self.workdir(), env=env)

    def assertFailsWith(self, result, status, first_words):
        """The exit status, nothing on standard output, and the message on the first line of
        standard error."""
        self.assertEqual(result.status, status, result.stderr.decode(errors="replace"))
        self.assertEqual(result.stdout, b"")
        lines = result.stderr.decode(errors="replace").splitlines()
        self.assertTrue(lines, "no message on standard error")
        self.assertIn(first_words, lines[0])
        # A file error is one line; a usage error adds the usage line of the verb.
        self.assertEqual(len(lines), 2 if status == 2 else 1, lines)
        if status == 2:
            self.assertTrue(lines[1].startswith("Usage: planka"), lines)
