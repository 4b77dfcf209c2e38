"""The system installed into a staging folder (DESTDIR): the launcher seeds an empty job folder
and starts the installed programs there, and the installed programs answer --help and
--version without a terminal."""

import filecmp
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

from harness import TerminalTestCase
from install_support import (DATA_FILES, PDF_HELPER, PROGRAMS, StagedInstall, build_dir,
                             is_cmake_build, project_version, run, source_examples)
from sizing_steps import leave_from_options_menu, start_retrieving

TITLE = "S  I  Z  I  N  G"
CONFIGURATION = "GENERATOR CONFIGURATION"
SIZED_OPTIONS = "SIZED GENSET OPTIONS MENU"


def setUpModule():
    global TREE
    if not is_cmake_build(build_dir()):
        raise unittest.SkipTest("no CMake build beside PLANKA_BIN to install from")
    TREE = StagedInstall()


def tearDownModule():
    if "TREE" in globals():
        TREE.close()


def run_quietly(argv, cwd):
    return subprocess.run(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60, start_new_session=True)


class InstalledTreeTest(unittest.TestCase):
    def test_the_tree_holds_programs_data_pages_and_documentation(self):
        expected = ["bin/" + p for p in PROGRAMS] + [PDF_HELPER]
        expected += ["share/planka/" + f for f in DATA_FILES + ["planka.ini"]]
        expected += ["share/planka/examples/" + f for f in source_examples()]
        expected += ["share/man/man1/%s.1.gz" % p for p in PROGRAMS]
        expected += ["share/man/man5/planka.5.gz"]
        expected += ["share/doc/planka/" + f for f in ("README.md", "data-sources.md",
                                                       "copyright", "changelog.gz")]
        for path in expected:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(os.path.join(TREE.root, path)))
        for program in [TREE.program(p) for p in PROGRAMS] + [TREE.pdf_helper()]:
            mode = os.stat(program).st_mode
            self.assertTrue(mode & stat.S_IXOTH, program)
        for name in DATA_FILES:
            self.assertTrue(filecmp.cmp(TREE.data(name), os.path.join(build_dir(), "data", name),
                                        shallow=False), name)

    def test_no_text_file_installed_names_the_build_or_source_tree(self):
        trees = [os.path.realpath(build_dir()).encode(),
                 os.path.dirname(os.path.realpath(build_dir())).encode()]
        for folder, _, names in os.walk(os.path.join(TREE.root, "share")):
            for name in names:
                with open(os.path.join(folder, name), "rb") as f:
                    content = f.read()
                for tree in trees:
                    self.assertNotIn(tree + b"/", content, os.path.join(folder, name))


class PrefixInstallTest(unittest.TestCase):
    def test_an_install_under_any_prefix_finds_its_own_data(self):
        prefix = tempfile.mkdtemp(prefix="planka-prefix-")
        self.addCleanup(shutil.rmtree, prefix, True)
        env = {k: v for k, v in os.environ.items() if k != "DESTDIR"}
        run(["cmake", "--install", build_dir(), "--prefix", prefix], env=env)
        cwd = tempfile.mkdtemp(prefix="planka-cwd-")
        self.addCleanup(shutil.rmtree, cwd, True)
        # Without data in the current folder, the models come from <prefix>/share/planka.
        os.rename(os.path.join(prefix, "share", "planka", "MODEL.BIN"),
                  os.path.join(prefix, "share", "planka", "MODEL.BIN.moved"))
        missing = run_quietly([os.path.join(prefix, "bin", "planka"), "models"], cwd)
        self.assertEqual(missing.returncode, 1)
        self.assertIn(os.path.join(prefix, "share", "planka", "MODEL.BIN"),
                      os.path.normpath(missing.stderr.decode().split(":")[0]))
        os.rename(os.path.join(prefix, "share", "planka", "MODEL.BIN.moved"),
                  os.path.join(prefix, "share", "planka", "MODEL.BIN"))
        found = run_quietly([os.path.join(prefix, "bin", "planka"), "models"], cwd)
        self.assertEqual(found.returncode, 0, found.stderr)
        self.assertEqual(len(found.stdout.decode().splitlines()), 1 + 167)


class InstalledCommandLineTest(unittest.TestCase):
    def setUp(self):
        self.cwd = tempfile.mkdtemp(prefix="planka-cwd-")
        self.addCleanup(shutil.rmtree, self.cwd, True)

    def test_help_and_version_of_each_installed_program(self):
        version = project_version()
        for program in PROGRAMS:
            with self.subTest(program=program):
                shown = run_quietly([TREE.program(program), "--version"], self.cwd)
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertIn(version, shown.stdout.decode())
                self.assertEqual(shown.stderr, b"")
                helped = run_quietly([TREE.program(program), "--help"], self.cwd)
                self.assertEqual(helped.returncode, 0, helped.stderr)
                self.assertIn("planka start" if program != "planka" else "start",
                              helped.stdout.decode())
                self.assertEqual(helped.stderr, b"")
        self.assertEqual(os.listdir(self.cwd), [])  # no file touched

    def test_any_other_argument_of_a_program_is_a_usage_error(self):
        for program in PROGRAMS[:3]:
            with self.subTest(program=program):
                result = run_quietly([TREE.program(program), "JOB.GSC"], self.cwd)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(), '%s: unexpected argument "JOB.GSC"; '
                                 'usage: %s [--help | --version]\n' % (program, program))


class LauncherTest(unittest.TestCase):
    """The launcher in a copy of the installed tree whose PLANKA01 only tells where and how it
    was started, so that what the launcher does is seen without a terminal."""

    def setUp(self):
        scratch = tempfile.mkdtemp(prefix="planka-launcher-")
        self.addCleanup(shutil.rmtree, scratch, True)
        self.root = os.path.join(scratch, "opt")
        shutil.copytree(TREE.root, self.root, symlinks=True)
        self.report = os.path.join(scratch, "started")
        self.fake_program(os.path.join(self.root, "bin", "PLANKA01"), "installed")
        # A PLANKA01 earlier on PATH must never be the one started.
        self.decoy_bin = os.path.join(scratch, "decoy")
        os.mkdir(self.decoy_bin)
        self.fake_program(os.path.join(self.decoy_bin, "PLANKA01"), "decoy")
        self.jobs = os.path.join(scratch, "jobs")

    def fake_program(self, path, which):
        with open(path, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n%%s\\n%%s\\n" %s "$(pwd)" "$0" > %s\n'
                    % (which, self.report))
        os.chmod(path, 0o755)

    def launch(self, *args, cwd=None):
        env = dict(os.environ, PATH=self.decoy_bin + ":" + os.environ.get("PATH", "/usr/bin"))
        return subprocess.run([os.path.join(self.root, "bin", "planka"), *args],
                              cwd=cwd or self.jobs, env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)

    def started(self):
        with open(self.report) as f:
            return f.read().splitlines()

    def test_a_missing_folder_is_made_and_filled_then_planka01_starts_there(self):
        folder = os.path.join(self.jobs, "site", "pump station")
        result = self.launch("start", folder, cwd=self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(), "planka: copied %s from %s to %s\n" % (
            ", ".join(DATA_FILES), os.path.join(self.root, "share", "planka"), folder))
        for name in DATA_FILES:
            self.assertTrue(filecmp.cmp(os.path.join(folder, name),
                                        os.path.join(self.root, "share", "planka", name),
                                        shallow=False), name)
        self.assertEqual(self.started(),
                         ["installed", folder, os.path.join(self.root, "bin", "PLANKA01")])

    def test_files_already_in_the_folder_are_kept_and_not_mentioned(self):
        os.makedirs(self.jobs)
        own_colours = b'"mine",14,1,15,1,14,1\r\n'
        with open(os.path.join(self.jobs, "SETUP.INT"), "wb") as f:
            f.write(own_colours)
        result = self.launch()  # no verb: start in the current folder
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.decode(), "planka: copied MODELDAT.DAT, MODEL.BIN, "
                         "RUNKW.BIN, fuel_rates.csv, load_acceptance.csv from %s to %s\n" % (os.path.join(self.root, "share", "planka"),
                                                        self.jobs))
        with open(os.path.join(self.jobs, "SETUP.INT"), "rb") as f:
            self.assertEqual(f.read(), own_colours)
        self.assertEqual(self.started()[0], "installed")

        again = self.launch("start")
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(again.stderr, b"")  # nothing copied, nothing said

    def test_a_folder_that_cannot_be_one_is_an_error_and_nothing_starts(self):
        os.makedirs(self.jobs)
        plain_file = os.path.join(self.jobs, "JOB.GSC")
        open(plain_file, "w").close()
        cases = [
            ("start", plain_file),
            ("start", os.path.join(plain_file, "below")),
        ]
        for args in cases:
            with self.subTest(args=args):
                result = self.launch(*args)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(args[1] + ": "), lines)
                self.assertFalse(os.path.exists(self.report))

    def test_missing_shipped_data_is_an_error_naming_the_file(self):
        os.remove(os.path.join(self.root, "share", "planka", "MODEL.BIN"))
        result = self.launch("start", os.path.join(self.jobs, "new"), cwd=self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("MODEL.BIN: ", result.stderr.decode())
        self.assertFalse(os.path.exists(self.report))
        # The copy that could not be made is not left half-made.
        self.assertFalse(os.path.exists(os.path.join(self.jobs, "new", "MODEL.BIN")))


RUNTIME_LIBRARIES = ("ld-linux", "libc.so", "libm.so", "libstdc++.so", "libgcc_s.so")


def loaded_libraries(argv, cwd):
    """The shared objects the dynamic loader maps for a command (LD_DEBUG=libs), and its result."""
    result = subprocess.run(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=60,
                            env=dict(os.environ, LD_DEBUG="libs"))
    names = set()
    for line in result.stderr.decode(errors="replace").splitlines():
        if "calling init: " in line:
            names.add(os.path.basename(line.split("calling init: ", 1)[1].strip()))
    return names, result


class PdfHelperTest(unittest.TestCase):
    """The PDF verbs run in the helper in libexec, found from planka's own directory; every other
    verb starts without the graphics libraries."""

    def setUp(self):
        scratch = tempfile.mkdtemp(prefix="planka-helper-")
        self.addCleanup(shutil.rmtree, scratch, True)
        self.root = os.path.join(scratch, "opt")
        shutil.copytree(TREE.root, self.root, symlinks=True)
        self.cwd = os.path.join(scratch, "cwd")
        os.mkdir(self.cwd)
        shutil.copy(TREE.data("examples/HOUSE.GSC"), self.cwd)
        self.planka = os.path.join(self.root, "bin", "planka")

    def test_size_loads_no_graphics_library_and_the_pdf_verbs_are_the_helpers(self):
        names, result = loaded_libraries([self.planka, "size", "HOUSE.GSC"], self.cwd)
        self.assertEqual(result.returncode, 0)
        # The C and C++ runtimes alone.
        self.assertIn("libc.so.6", names)
        self.assertEqual([n for n in names if not n.startswith(RUNTIME_LIBRARIES)], [], names)
        # The report's PDF, on the shipped data and settings planka itself would read.
        names, result = loaded_libraries([self.planka, "report", "HOUSE.GSC", "--option", "1",
                                          "--pdf", "-o", "HOUSE.pdf"], self.cwd)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertIn("libcairo.so.2", names)
        with open(os.path.join(self.cwd, "HOUSE.pdf"), "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        report = run_quietly([self.planka, "report", "HOUSE.GSC", "--option", "1"], self.cwd)
        self.assertEqual(report.returncode, 0, report.stderr)
        if shutil.which("pdftotext"):
            text = run(["pdftotext", "-layout", "HOUSE.pdf", "-"],
                       cwd=self.cwd).stdout.decode()
            # The telephone line of the installation settings, as planka writes it.
            phone = [line for line in report.stdout.decode("cp437").splitlines()
                     if "(800)" in line]
            self.assertTrue(phone)
            self.assertIn(phone[0].strip(), text)

    def test_a_missing_helper_is_one_line_and_no_other_helper_is_taken(self):
        os.remove(os.path.join(self.root, PDF_HELPER))
        # A helper of the same name on PATH and in the current folder is never the one started.
        decoys = os.path.join(self.cwd, "decoys")
        os.mkdir(decoys)
        marker = os.path.join(self.cwd, "decoy-started")
        for folder in (decoys, self.cwd, os.path.join(self.cwd, "libexec", "planka")):
            os.makedirs(folder, exist_ok=True)
            path = os.path.join(folder, "planka-pdf")
            with open(path, "w") as f:
                f.write("#!/bin/sh\ntouch %s\n" % marker)
            os.chmod(path, 0o755)
        env = dict(os.environ, PATH=decoys + ":" + os.environ.get("PATH", "/usr/bin"))
        for args in (["pdf", "HOUSE.GSC", "-o", "OUT.pdf"],
                     ["report", "HOUSE.GSC", "--option", "1", "--pdf", "-o", "OUT.pdf"]):
            with self.subTest(args=args):
                result = subprocess.run([self.planka, *args], cwd=self.cwd, env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(),
                                 "%s: the PDF helper of planka cannot be started: No such file "
                                 "or directory\n" % os.path.join(self.root, PDF_HELPER))
                self.assertFalse(os.path.exists(marker))
                self.assertFalse(os.path.exists(os.path.join(self.cwd, "OUT.pdf")))
        # The verbs that write no PDF do not need it.
        size = run_quietly([self.planka, "size", "HOUSE.GSC"], self.cwd)
        self.assertEqual(size.returncode, 0, size.stderr)


class InstalledFirstRunTest(TerminalTestCase):
    def test_planka_start_in_an_empty_folder_reaches_the_sizing_and_back_out(self):
        workdir = self.workdir()
        errors = os.path.join(tempfile.mkdtemp(prefix="planka-stderr-"), "stderr")
        self.addCleanup(shutil.rmtree, os.path.dirname(errors), True)
        app = self.launch(["/bin/sh", "-c", 'exec "$0" start 2>"$1"', TREE.program("planka"),
                           errors], cwd=workdir)
        app.wait_for(TITLE, row=3)
        self.assertEqual(sorted(os.listdir(workdir)), sorted(DATA_FILES))
        app.press("F1")
        app.wait_for(CONFIGURATION, row=2)
        app.wait_for("[End]-> END SIZING SESSION", row=21)
        self.assertEqual(app.row(25).strip(), "")  # the model data were read without a fault
        # A shipped sample job, retrieved and sized on the copied model data, as the README
        # shows it.
        shutil.copy(TREE.data("examples/PUMPSTN.GSC"), workdir)
        start_retrieving(app, "PUMPSTN")
        app.wait_gone("FILE NAME TO RETRIEVE: ")
        app.press("F6")
        app.wait_for(CONFIGURATION, row=2)
        with open(os.path.join(workdir, "PUMPSTN.GSC"), "rb") as job:
            project = job.readline().decode("ascii").rstrip()
        app.wait_for(project, row=4)
        self.assertEqual(app.row(15)[28:30], " 5")  # 277/480 V three phase
        app.press("F10")
        app.wait_for(SIZED_OPTIONS, row=3)
        leave_from_options_menu(app)
        self.assertEqual(app.wait_exit(), 0)
        with open(errors) as f:
            self.assertEqual(f.read(), "planka: copied %s from %s to %s\n" % (
                ", ".join(DATA_FILES), TREE.data().rstrip("/"), os.path.realpath(workdir)))


if __name__ == "__main__":
    unittest.main()
