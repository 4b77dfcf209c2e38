"""The Debian package: built with CPack from the build, its control fields and contents (all
owned by root), checked by lintian when it is installed, and run from the extracted tree."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from install_support import (DATA_FILES, PDF_HELPER, PROGRAMS, REPOSITORY, build_dir,
                             is_cmake_build, project_version, run, source_examples)


def setUpModule():
    global PACKAGE, SCRATCH
    if not is_cmake_build(build_dir()):
        raise unittest.SkipTest("no CMake build beside PLANKA_BIN to package")
    for tool in ("cpack", "dpkg-deb", "dpkg-shlibdeps"):
        if shutil.which(tool) is None:
            raise unittest.SkipTest("%s is not installed (Debian packages cmake, dpkg-dev)" % tool)
    SCRATCH = tempfile.mkdtemp(prefix="planka-deb-")
    try:
        run(["cpack", "--config", os.path.join(build_dir(), "CPackConfig.cmake"), "-G", "DEB",
             "-B", SCRATCH])
        packages = [name for name in os.listdir(SCRATCH) if name.endswith(".deb")]
        if len(packages) != 1:
            raise AssertionError("expected one package, found %s" % packages)
        PACKAGE = os.path.join(SCRATCH, packages[0])
    except Exception:
        shutil.rmtree(SCRATCH, ignore_errors=True)
        raise


def tearDownModule():
    if "SCRATCH" in globals():
        shutil.rmtree(SCRATCH, ignore_errors=True)


def field(name):
    return run(["dpkg-deb", "-f", PACKAGE, name]).stdout.decode().strip()


class PackageTest(unittest.TestCase):
    def test_name_version_architecture_and_the_other_control_fields(self):
        architecture = run(["dpkg", "--print-architecture"]).stdout.decode().strip()
        self.assertEqual(os.path.basename(PACKAGE),
                         "planka_%s_%s.deb" % (project_version(), architecture))
        self.assertEqual(field("Package"), "planka")
        self.assertEqual(field("Version"), project_version())
        self.assertEqual(field("Architecture"), architecture)
        self.assertRegex(field("Maintainer"), r"^[^<>]+ <[^<>@\s]+@[^<>\s]+>$")
        self.assertTrue(field("Description").startswith("standby power engineering tool"))
        # Computed by dpkg-shlibdeps from the programs: the C++ runtime and the wide ncurses.
        depends = field("Depends")
        for library in ("libc6", "libstdc++6", "libncursesw6"):
            self.assertRegex(depends, r"(^|, )%s \(>= [^)]+\)" % re.escape(library))
        # The font of the PDFs, which no library dependency brings.
        self.assertRegex(depends, r"(^|, )fonts-dejavu-core(,|$)")

    def test_contents_are_owned_by_root_with_the_expected_files(self):
        listing = run(["dpkg-deb", "-c", PACKAGE]).stdout.decode().splitlines()
        entries = {}
        for line in listing:
            mode, owner, _size, _date, _time, path = line.split(None, 5)
            entries[path.lstrip(".")] = (mode, owner)
        for path, (mode, owner) in entries.items():
            with self.subTest(path=path):
                self.assertEqual(owner, "root/root")
        expected = {"/usr/bin/" + p: "-rwxr-xr-x" for p in PROGRAMS}
        expected["/usr/" + PDF_HELPER] = "-rwxr-xr-x"
        for name in DATA_FILES + ["planka.ini"]:
            expected["/usr/share/planka/" + name] = "-rw-r--r--"
        for name in source_examples():
            expected["/usr/share/planka/examples/" + name] = "-rw-r--r--"
        for page in ("man1/planka.1", "man1/PLANKA01.1", "man1/PLANKA02.1", "man1/PLANKA03.1",
                     "man5/planka.5"):
            expected["/usr/share/man/%s.gz" % page] = "-rw-r--r--"
        for name in ("copyright", "changelog.gz", "README.md", "data-sources.md"):
            expected["/usr/share/doc/planka/" + name] = "-rw-r--r--"
        for path, mode in expected.items():
            with self.subTest(path=path):
                self.assertIn(path, entries)
                self.assertEqual(entries[path][0], mode)
        self.assertFalse([p for p in entries if not p.startswith("/usr/")], "outside /usr")

    def test_lintian_finds_no_error_or_warning(self):
        if shutil.which("lintian") is None:
            self.skipTest("lintian is not installed")
        # lintian leaves files of its own in its temporary directory: give it one that goes.
        scratch = tempfile.mkdtemp(prefix="planka-lintian-")
        self.addCleanup(shutil.rmtree, scratch, True)
        result = subprocess.run(["lintian", "--fail-on", "error,warning", PACKAGE],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300,
                                env=dict(os.environ, TMPDIR=scratch))
        self.assertEqual(result.returncode, 0, result.stdout.decode() + result.stderr.decode())


class ExtractedPackageTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="planka-extracted-")
        self.addCleanup(shutil.rmtree, self.root, True)
        run(["dpkg-deb", "-x", PACKAGE, self.root])
        self.cwd = tempfile.mkdtemp(prefix="planka-cwd-")
        self.addCleanup(shutil.rmtree, self.cwd, True)

    def planka(self, *args):
        return subprocess.run([os.path.join(self.root, "usr", "bin", "planka"), *args],
                              cwd=self.cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=60)

    def test_version_from_the_extracted_tree(self):
        result = self.planka("--version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.decode(), "planka %s\n" % project_version())

    def test_sizing_a_shipped_sample_job_with_the_shipped_data(self):
        examples = source_examples()
        self.assertTrue(examples, "no sample jobs in data/examples")
        installed = os.path.join(self.root, "usr", "share", "planka", "examples")
        source = os.path.join(REPOSITORY, "data", "examples")
        for name in examples:
            with self.subTest(job=name):
                # Named the same way from their own folders, which hold no model data: the
                # extracted command reads the extracted data, the build's command the build's.
                result = subprocess.run([os.path.join(self.root, "usr", "bin", "planka"), "size",
                                         name], cwd=installed, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                built = run([os.path.join(build_dir(), "bin", "planka"), "size", name],
                            cwd=source)
                self.assertTrue(result.stdout)
                self.assertEqual(result.stdout, built.stdout)

    def test_a_pdf_from_the_extracted_tree(self):
        # planka hands it to the extracted helper, which reads the extracted data.
        shutil.copy(os.path.join(REPOSITORY, "data", "examples", "HOUSE.GSC"), self.cwd)
        result = self.planka("report", "HOUSE.GSC", "--option", "1", "--pdf", "-o", "HOUSE.pdf")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        with open(os.path.join(self.cwd, "HOUSE.pdf"), "rb") as f:
            self.assertEqual(f.read(5), b"%PDF-")
        # The same pages, word for word, as the build's own command makes of the job.
        run([os.path.join(build_dir(), "bin", "planka"), "report", "HOUSE.GSC", "--option", "1",
             "--pdf", "-o", "BUILT.pdf"], cwd=self.cwd)
        extracted, built = (run(["pdftotext", "-layout", os.path.join(self.cwd, name), "-"]).stdout
                            for name in ("HOUSE.pdf", "BUILT.pdf"))
        self.assertIn(b"MILLER RESIDENCE", extracted)
        self.assertEqual(extracted.count(b"\f"), 5)  # two report pages, chart, fuel and steps, loads
        self.assertEqual(extracted, built)

    def test_the_manual_pages_render_without_warnings(self):
        if shutil.which("man") is None:
            self.skipTest("man is not installed")
        pages = os.path.join(self.root, "usr", "share", "man")
        for section, page in (("man1", "planka.1.gz"), ("man1", "PLANKA01.1.gz"),
                              ("man1", "PLANKA02.1.gz"), ("man1", "PLANKA03.1.gz"),
                              ("man5", "planka.5.gz")):
            with self.subTest(page=page):
                result = subprocess.run(["man", "--warnings", "-l", os.path.join(pages, section,
                                                                                 page)],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING=""),
                                        timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertIn(b"NAME", result.stdout)


if __name__ == "__main__":
    unittest.main()
