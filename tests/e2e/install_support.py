"""What the tests of the installed system share: the build directory (the parent of PLANKA_BIN)
and an installation staged from it with DESTDIR, the way a packager stages one.

    tree = StagedInstall()          # cmake --install BUILD --prefix /usr, DESTDIR=a temp folder
    tree.program("planka")          # <stage>/usr/bin/planka
    tree.close()                    # removes the staging folder
"""

import os
import shutil
import subprocess
import tempfile

from harness import bin_dir

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA_FILES = ["SETUP.INT", "MODELDAT.DAT", "MODEL.BIN", "RUNKW.BIN", "fuel_rates.csv",
              "load_acceptance.csv"]
PROGRAMS = ["PLANKA01", "PLANKA02", "PLANKA03", "planka"]
# planka's PDF helper, under the prefix; planka finds it from its own directory.
PDF_HELPER = "libexec/planka/planka-pdf"
COMMAND_SECONDS = 120


def build_dir():
    return os.path.dirname(bin_dir())


def is_cmake_build(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def source_examples():
    """The sample jobs of the source tree (data/examples/*.GSC), sorted."""
    folder = os.path.join(REPOSITORY, "data", "examples")
    if not os.path.isdir(folder):
        return []
    return sorted(name for name in os.listdir(folder) if name.upper().endswith(".GSC"))


def project_version():
    with open(os.path.join(build_dir(), "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise AssertionError("no project version in the build's cache")


def run(argv, **kwargs):
    """A command with its output captured; fails with its output when it fails."""
    result = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=COMMAND_SECONDS, **kwargs)
    if result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (
            " ".join(argv), result.returncode, result.stdout.decode(errors="replace"),
            result.stderr.decode(errors="replace")))
    return result


class StagedInstall:
    def __init__(self, prefix="/usr"):
        self.stage = tempfile.mkdtemp(prefix="planka-stage-")
        self.prefix = prefix
        try:
            env = dict(os.environ, DESTDIR=self.stage)
            run(["cmake", "--install", build_dir(), "--prefix", prefix], env=env)
        except Exception:
            self.close()
            raise

    @property
    def root(self):
        """The installed prefix inside the staging folder."""
        return self.stage + self.prefix

    def program(self, name):
        return os.path.join(self.root, "bin", name)

    def pdf_helper(self):
        return os.path.join(self.root, PDF_HELPER)

    def data(self, name=""):
        return os.path.join(self.root, "share", "planka", name)

    def close(self):
        shutil.rmtree(self.stage, ignore_errors=True)
